// The drop shadow of a real window: four layered tool windows owned by it, their placement and sizes, hiding
// while the owner is maximized or minimized, the sizing hit codes of the strips and a press that starts sizing,
// the clamped parameters, and the strips' images cut from the renderer's frame image and presented through the
// global data's bound layered update.
#include "UIXDrawManager.h"
#include "UIXGlobalUtils.h"
#include "UIXShadowManager.h"
#include "UIXShadowSideWnd.h"

#include "frames_testing.h"

#include <memory>

namespace {

const CRect kOwnerRect(200, 200, 600, 500); // 400 x 300
const int kThickness = 5;

// The layered updates seen while it lives, with a copy of each presented image; the real update still runs.
class LayeredUpdates
{
public:
    struct Update
    {
        HWND hWnd;
        CSize size;
        BLENDFUNCTION blend;
        DWORD flags;
        std::vector<DWORD> pixels; // top-down rows of the presented size
    };

    LayeredUpdates() : saved(g_uixGlobalData.pfnUpdateLayeredWindow)
    {
        instance = this;
        real = saved;
        g_uixGlobalData.pfnUpdateLayeredWindow = Record;
    }
    ~LayeredUpdates()
    {
        g_uixGlobalData.pfnUpdateLayeredWindow = saved;
        instance = NULL;
    }
    const Update* Last(HWND hWnd) const
    {
        for (auto it = updates.rbegin(); it != updates.rend(); ++it)
            if (it->hWnd == hWnd)
                return &*it;
        return nullptr;
    }

    std::vector<Update> updates;

private:
    static BOOL WINAPI Record(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                             COLORREF crKey, BLENDFUNCTION* pBlend, DWORD dwFlags)
    {
        Update update = {hWnd, psize != NULL ? CSize(*psize) : CSize(0, 0), pBlend != NULL ? *pBlend : BLENDFUNCTION{},
                         dwFlags, {}};
        DIBSECTION dib = {};
        HBITMAP hBitmap = (HBITMAP)::GetCurrentObject(hdcSrc, OBJ_BITMAP);
        if (::GetObject(hBitmap, sizeof(dib), &dib) == sizeof(dib) && dib.dsBm.bmBits != NULL) {
            ::GdiFlush();
            // The strip's bitmap is bottom-up: row y of the picture is row height - 1 - y of the bits.
            const DWORD* pBits = (const DWORD*)dib.dsBm.bmBits;
            int nStride = dib.dsBm.bmWidth;
            for (int y = 0; y < update.size.cy; y++)
                for (int x = 0; x < update.size.cx; x++)
                    update.pixels.push_back(pBits[(dib.dsBm.bmHeight - 1 - y) * nStride + x]);
        }
        instance->updates.push_back(update);
        return real != NULL && real(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pBlend, dwFlags);
    }

    UIX_UPDATELAYEREDWINDOW saved;
    static UIX_UPDATELAYEREDWINDOW real;
    static LayeredUpdates* instance;
};
UIX_UPDATELAYEREDWINDOW LayeredUpdates::real = NULL;
LayeredUpdates* LayeredUpdates::instance = NULL;

class ShadowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), _T("Owner"),
                                   WS_POPUP | WS_THICKFRAME | WS_VISIBLE, kOwnerRect, NULL, 0));
    }
    void TearDown() override { owner.DestroyWindow(); }

    std::unique_ptr<CUIXShadowManager> MakeShadow(BOOL bResizable = TRUE)
    {
        std::unique_ptr<CUIXShadowManager> pShadow(new CUIXShadowManager(&owner, bResizable));
        EXPECT_TRUE(pShadow->Create(CSize(kThickness, kThickness)));
        pShadow->Reposition();
        return pShadow;
    }

    static CRect WindowRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        return rect;
    }

    CWnd owner;
};

} // namespace

TEST_F(ShadowTest, FourLayeredToolWindowsAroundTheOwner)
{
    auto pShadow = MakeShadow();
    const CRect expected[] = {
        CRect(195, 200, 200, 500), // left, 5 x 300
        CRect(195, 195, 605, 200), // top, 410 x 5
        CRect(600, 200, 605, 500), // right
        CRect(195, 500, 605, 505), // bottom
    };
    for (int i = 0; i < 4; i++) {
        CUIXShadowSideWnd* pSide = pShadow->GetSide(i);
        ASSERT_NE(nullptr, pSide);
        EXPECT_EQ(expected[i], WindowRect(pSide)) << i;
        EXPECT_TRUE(pSide->IsWindowVisible()) << i;
        EXPECT_EQ((DWORD)(WS_EX_LAYERED | WS_EX_TOOLWINDOW), pSide->GetExStyle() & (WS_EX_LAYERED | WS_EX_TOOLWINDOW));
        EXPECT_EQ(owner.GetSafeHwnd(), ::GetWindow(pSide->GetSafeHwnd(), GW_OWNER)) << i;
    }

    owner.ShowWindow(SW_MAXIMIZE);
    pShadow->Reposition();
    for (int i = 0; i < 4; i++)
        EXPECT_FALSE(pShadow->GetSide(i)->IsWindowVisible()) << i;
    owner.ShowWindow(SW_RESTORE);
    pShadow->Reposition();
    EXPECT_TRUE(pShadow->GetSide(0)->IsWindowVisible());
    owner.ShowWindow(SW_MINIMIZE);
    pShadow->Reposition();
    EXPECT_FALSE(pShadow->GetSide(2)->IsWindowVisible());
    owner.ShowWindow(SW_RESTORE);

    // An inactive shadow hides and stays hidden until it is active again.
    pShadow->Reposition();
    pShadow->SetActive(FALSE);
    EXPECT_FALSE(pShadow->GetSide(1)->IsWindowVisible());
    pShadow->Reposition();
    EXPECT_FALSE(pShadow->GetSide(1)->IsWindowVisible());
    pShadow->SetActive(TRUE);
    EXPECT_TRUE(pShadow->GetSide(1)->IsWindowVisible());
}

TEST_F(ShadowTest, HitCodesOfTheStripsCornersIncluded)
{
    auto pShadow = MakeShadow();
    const int s = kThickness;
    struct Case { int side; CPoint pt; UINT hit; };
    const Case cases[] = {
        {0, CPoint(197, 350), HTLEFT},
        {0, CPoint(197, 200 + 4 * s), HTTOPLEFT},
        {0, CPoint(197, 200 + 4 * s + 1), HTLEFT},
        {0, CPoint(197, 500 - 4 * s), HTBOTTOMLEFT},
        {2, CPoint(602, 350), HTRIGHT},
        {2, CPoint(602, 201), HTTOPRIGHT},
        {2, CPoint(602, 498), HTBOTTOMRIGHT},
        {1, CPoint(400, 197), HTTOP},
        {1, CPoint(195 + 5 * s, 197), HTTOPLEFT},
        {1, CPoint(195 + 5 * s + 1, 197), HTTOP},
        {1, CPoint(605 - 5 * s, 197), HTTOPRIGHT},
        {3, CPoint(400, 502), HTBOTTOM},
        {3, CPoint(196, 502), HTBOTTOMLEFT},
        {3, CPoint(603, 502), HTBOTTOMRIGHT},
        {3, CPoint(400, 520), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, pShadow->GetSide(c.side)->HitTest(c.pt)) << c.side << " " << c.pt.x << "," << c.pt.y;

    auto pFixed = MakeShadow(FALSE);
    EXPECT_EQ((UINT)HTBORDER, pFixed->GetSide(0)->HitTest(CPoint(197, 350)));
    pShadow->Show(FALSE);
    EXPECT_EQ(0u, pShadow->GetSide(0)->HitTest(CPoint(197, 350)));
}

TEST_F(ShadowTest, APressOnTheLowerEndOfTheLeftStripSizesTheOwnerFromItsCorner)
{
    auto pShadow = MakeShadow();
    CUIXShadowSideWnd* pLeft = pShadow->GetSide(0);
    MSG msg;
    while (::PeekMessage(&msg, owner.GetSafeHwnd(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE)) {
    }
    CPoint ptClient(2, 295); // screen (197, 495)
    pLeft->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClient.x, ptClient.y));
    ASSERT_TRUE(::PeekMessage(&msg, owner.GetSafeHwnd(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ((WPARAM)HTBOTTOMLEFT, msg.wParam);
    EXPECT_EQ(CPoint(197, 495), CPoint((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam)));
}

TEST_F(ShadowTest, TransparencyArgumentsAreClamped)
{
    struct Case { int minIn, maxIn, minOut, maxOut; double first, second, firstOut, secondOut; };
    const Case cases[] = {
        {-5, 150, 0, 100, 0.0, 0.0, 2.0, 0.65},
        {30, -1, 30, 100, 1.5, 0.5, 1.5, 0.5},
        {150, 40, 100, 40, 0.0, 0.3, 2.0, 0.3},
    };
    for (const Case& c : cases) {
        CUIXShadowManager shadow(&owner, TRUE);
        shadow.Create(CSize(kThickness, kThickness), c.minIn, c.maxIn, c.first, c.second);
        EXPECT_EQ(c.minOut, shadow.GetMinTransparency()) << c.minIn;
        EXPECT_EQ(c.maxOut, shadow.GetMaxTransparency()) << c.maxIn;
        EXPECT_DOUBLE_EQ(c.firstOut, shadow.GetFirstFactor());
        EXPECT_DOUBLE_EQ(c.secondOut, shadow.GetSecondFactor());
        EXPECT_EQ(255, shadow.GetConstantAlpha());
    }
    // A size with a component that is not positive means the owner's border.
    CUIXShadowManager automatic(&owner, TRUE);
    automatic.Create(CSize(0, 6));
    EXPECT_EQ(CUIXGlobalUtils::GetFrameSizeForStyle(owner.GetStyle()), automatic.GetShadowSize());
}

TEST_F(ShadowTest, EachStripPresentsItsPartOfTheRenderersFrameImage)
{
    LayeredUpdates layered;
    auto pShadow = MakeShadow();
    const int s = kThickness;

    // The renderer's frame image over the whole shadow area, drawn as the strips draw it: the owner's rectangle
    // grown by the thickness, with each strip's part at its place.
    CRect rectAll = kOwnerRect;
    rectAll.InflateRect(s, s);
    Canvas reference(rectAll.Width() + 2 * s + 2, rectAll.Height() + 2 * s + 2, RGB(0, 0, 0));
    for (int i = 0; i < 4; i++) {
        CUIXShadowSideWnd* pSide = pShadow->GetSide(i);
        const LayeredUpdates::Update* pUpdate = layered.Last(pSide->GetSafeHwnd());
        ASSERT_NE(nullptr, pUpdate) << i;
        CRect rectSide = WindowRect(pSide);
        EXPECT_EQ(rectSide.Size(), pUpdate->size) << i;
        EXPECT_EQ(255, pUpdate->blend.SourceConstantAlpha) << i;
        EXPECT_EQ(AC_SRC_ALPHA, pUpdate->blend.AlphaFormat) << i;
        EXPECT_EQ((DWORD)ULW_ALPHA, pUpdate->flags) << i;
        ASSERT_EQ((size_t)(rectSide.Width() * rectSide.Height()), pUpdate->pixels.size()) << i;

        // The same frame image drawn into a strip of the same size.
        Canvas strip(rectSide.Width(), rectSide.Height(), RGB(0, 0, 0));
        CRect rectFrame;
        switch (i) {
        case 0: rectFrame = CRect(0, -s, rectSide.Width() + 1 + 2 * s, rectSide.Height() + s); break;
        case 1: rectFrame = CRect(0, 0, rectSide.Width(), rectSide.Height() + 1 + 2 * s); break;
        case 2: rectFrame = CRect(-(2 * s + 1), -s, rectSide.Width(), rectSide.Height() + s); break;
        default: rectFrame = CRect(0, -(2 * s + 1), rectSide.Width(), rectSide.Height()); break;
        }
        pShadow->GetRenderer().DrawFrame(&strip.dc, rectFrame, 0, 255);
        int nDiffer = 0, nShaded = 0;
        for (int y = 0; y < strip.Height(); y++)
            for (int x = 0; x < strip.Width(); x++) {
                DWORD expected = ((DWORD)strip.Alpha(x, y) << 24) | strip.At(x, y);
                expected = (expected & 0xFF00FF00) | ((expected >> 16) & 0xFF) | ((expected & 0xFF) << 16);
                DWORD actual = pUpdate->pixels[(size_t)(y * strip.Width() + x)];
                nDiffer += actual != expected;
                nShaded += (actual >> 24) != 0;
            }
        EXPECT_EQ(0, nDiffer) << i;
        // The right and bottom strips carry the shadow along their whole length.
        if (i == 2 || i == 3) {
            EXPECT_GT(nShaded, (i == 2 ? rectSide.Height() : rectSide.Width()) * s / 2) << i;
        }
    }

    // A move keeps the presented images; a new size presents new ones, a strip shown again its image.
    size_t nBefore = layered.updates.size();
    owner.SetWindowPos(NULL, kOwnerRect.left + 10, kOwnerRect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pShadow->Reposition();
    EXPECT_EQ(layered.updates.size(), nBefore);
    owner.SetWindowPos(NULL, 0, 0, kOwnerRect.Width() + 10, kOwnerRect.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pShadow->Reposition();
    EXPECT_EQ(layered.updates.size(), nBefore + 2); // the top and bottom strips grew
    pShadow->Show(FALSE);
    pShadow->Show(TRUE);
    EXPECT_EQ(layered.updates.size(), nBefore + 6);
}
