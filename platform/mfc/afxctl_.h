// afxctl_.h - dialogs and standard controls of the class-library layer.
// Included by afxwin.h after CWnd. Classes: CDialog, CStatic, CButton, CBitmapButton, CEdit, CComboBox,
// CListBox, CScrollBar.
#pragma once
