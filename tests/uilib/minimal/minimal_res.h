// Resource ids of the minimal program.
#pragma once

#define IDR_MINIMAL_FRAME          128
#define IDR_MINIMAL_TOOLBAR        129
#define ID_VIEW_FIRST_PANE         32770
#define ID_VIEW_SECOND_PANE        32771
#define IDC_FIRST_PANE             200
#define IDC_SECOND_PANE            201
// The MDI variant (minimal_mdi.cpp).
#define IDR_MINIMAL_MDI_FRAME      130
