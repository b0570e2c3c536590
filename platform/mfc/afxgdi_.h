// afxgdi_.h - drawing objects and device contexts of the class-library layer.
// Included by afxwin.h before CWnd. Classes: CGdiObject, CPen, CBrush, CFont, CBitmap, CRgn, CPalette,
// CMenu, CDC, CPaintDC, CClientDC, CWindowDC, CMetaFileDC.
#pragma once
