// ProductInfo.h - the product's name, which is also the caption of every message box, and the web and mail
// addresses the program opens.
#pragma once
#include <tchar.h>

const TCHAR kProductName[] = _T("Halvergate");
// The About box's text: the product with its version and the maker's rights notice.
const TCHAR kAboutText[] = _T("Halvergate 1.0\r\nCopyright (C) 2026 The Halvergate developers. All rights reserved.");

const TCHAR kHomePageUrl[] = _T("https://www.halvergate.example/");
const TCHAR kHelpPageUrl[] = _T("https://www.halvergate.example/help/");
const TCHAR kMigrationHowToUrl[] = _T("https://www.halvergate.example/help/migrate-to-sql-server.html");
const TCHAR kSalesMailUrl[] = _T("mailto:sales@halvergate.example");
const TCHAR kSupportMailUrl[] = _T("mailto:support@halvergate.example");
