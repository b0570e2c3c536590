// The file classes (CFile family, CFileException). Included at the end of afx.h.
#pragma once
