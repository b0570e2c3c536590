// A VARIANT into an archive in COleVariant's form, without the copy that the by-value operator makes.
#pragma once
#include "afxdisp.h"

CArchive& AFXAPI operator<<(CArchive& ar, const VARIANT& var);
