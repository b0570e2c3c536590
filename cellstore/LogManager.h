// LogManager.h - one-line appends to a text log, and the time text of output folder names.
// Classes: CLogManager. Function: FormatTimestamp.
//
// The log ("ErrorLog.txt") is single-byte text in the ANSI code page, each line ending with exactly
// one CR LF. Every line opens, writes and closes the file, so the log stays complete when the
// program stops in the middle of a save.
#pragma once
#include <afx.h>

class CLogManager
{
public:
    CLogManager() {}
    virtual ~CLogManager() {}

    // Appends the line and CR LF at the end of the file, creating the file when needed. A lone line
    // feed inside the text is written as CR LF, as a text-mode write would. A file that cannot be
    // opened loses the line silently.
    void AppendLine(CString strPath, CString strLine);
};

// Local time as "%d-%b-%y %#H.%#M.%#S" with English month abbreviations: 9 March 2011 07:05:03
// gives "09-Mar-11 7.5.3".
CString FormatTimestamp(const CTime& time);
// The same for a count of seconds since 1970.
CString FormatTimestamp64(__time64_t nTime);
