// LogManager.h - one-line appends to a text log, the log read back, and the time text of output folder names.
// Classes: CLogManager. Functions: ReadLogText, FormatTimestamp, FormatTimestamp64.
//
// The log ("ErrorLog.txt") is UTF-8 text that starts with the byte-order mark EF BB BF, each line ending with
// exactly one CR LF: an object's name in any script survives, and an editor (Notepad, or cmd's type after
// chcp 65001) shows it as it is. Every line opens, writes and closes the file, so the log stays complete when the
// program stops in the middle of a save.
#pragma once
#include <afx.h>

class CLogManager
{
public:
    CLogManager() {}
    virtual ~CLogManager() {}

    // Appends the line and CR LF at the end of the file, creating the file when needed; a file that is empty gets
    // the byte-order mark first. A lone line feed inside the text is written as CR LF, as a text-mode write would.
    // False when the line could not be written (a file that cannot be opened or written): the caller keeps it
    // elsewhere, or loses it.
    bool AppendLine(CString strPath, CString strLine);
};

// The text of a log as AppendLine wrote it, without the byte-order mark; a file without the mark (a log of an
// earlier version) is read in the ANSI code page. Empty when the file is missing or cannot be read.
CString ReadLogText(const CString& strPath);

// Local time as "%d-%b-%y %#H.%#M.%#S" with English month abbreviations: 9 March 2011 07:05:03
// gives "09-Mar-11 7.5.3".
CString FormatTimestamp(const CTime& time);
// The same for a count of seconds since 1970.
CString FormatTimestamp64(__time64_t nTime);
