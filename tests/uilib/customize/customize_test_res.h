// Resource ids of the customization tests.
#pragma once

#define IDR_CT_MAIN 31000
#define IDR_CT_DOC_ALPHA 31010
#define IDR_CT_DOC_BETA 31020
#define IDR_CT_CONTEXT 31030
#define ID_CT_OPEN 31101
#define ID_CT_CUT 31102
#define ID_CT_PASTE 31103
#define ID_CT_HELP 31104
#define ID_CT_ZOOM 31105
#define ID_CT_COPY 31106
#define IDR_CT_MACROS 31040
#define ID_CT_TOOLS_ENTRY 31200
#define ID_CT_MACRO_PATH 31201
#define ID_CT_MACRO_DIR 31202
// With the next id this marks a span of three, 32000 to 32002; a new command numbered 32001 would
// land inside it.
#define ID_CT_TOOL_FIRST 32000
#define ID_CT_TOOL_LAST 32002
#define IDD_CT_TOOLS_PAGE 31210
