// The archive classes (CArchive, CArchiveException). Included at the end of afx.h.
// IMPLEMENT_SERIAL's extraction operator calls CObject* CArchive::ReadObject(const CRuntimeClass*);
// CRuntimeClass::Store and CRuntimeClass::Load (declared in afx.h) are defined with the archive.
#pragma once
