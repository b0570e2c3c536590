// The message map of the guide's ribbon program as the tests build it (program_guide_frame.h).
#include "program_guide_frame.h"

namespace program_guide_test {

BEGIN_MESSAGE_MAP(GuideFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(kEditFirstAppointment, &GuideFrame::OnEditFirstAppointment)
    ON_COMMAND_RANGE(ID_TEST_NEW, ID_TEST_SHARE, &GuideFrame::OnCommandRan)
    ON_COMMAND_RANGE(kCut, kPicture, &GuideFrame::OnCommandRan)
END_MESSAGE_MAP()

} // namespace program_guide_test
