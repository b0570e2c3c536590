// Resource ids of the document and view tests (kept clear of the library's own ids, 0xE000 and up).
#pragma once

#define IDR_MDIFRAME        200
#define IDR_TEXTDOC         201
#define IDR_PLAINCHILD      202

#define IDD_DOCVIEW_FORM    210
#define IDC_FORM_NAME       1001
#define IDC_FORM_CHECK      1002

#define ID_DOC_STAMP        33001
#define ID_FRAME_ONLY       33002
