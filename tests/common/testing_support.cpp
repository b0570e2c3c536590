/*
 * Gives tests their file fixtures through the Win32 API: sample paths, writable copies, scratch
 * folders and whole-file reads and writes. A scratch folder lives as long as its object, whose
 * destructor hands the tree to RemoveTree. Failed copies and folders are reported to GoogleTest as
 * non-fatal failures, so the calling test goes on with the path it was given.
 */
#include "testing_support.h"

#include <gtest/gtest.h>

std::wstring TestMdfDir()
{
    std::wstring dir = TEST_MDF_DIR;
    for (wchar_t& c : dir)
        if (c == L'/')
            c = L'\\';
    return dir;
}

std::wstring TestMdfPath(const wchar_t* fileName)
{
    return TestMdfDir() + L"\\" + fileName;
}

std::wstring CopyTestMdf(const wchar_t* fileName, const std::wstring& folder)
{
    std::wstring target = folder + L"\\" + fileName;
    if (!CopyFileW(TestMdfPath(fileName).c_str(), target.c_str(), FALSE))
        ADD_FAILURE() << "cannot copy sample file, error " << GetLastError();
    // CopyFileW carries attributes over, so a read-only sample would give a copy that tests cannot
    // write to.
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    return target;
}

ScratchDir::ScratchDir(const wchar_t* prefix)
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    // Shared by all objects of the process; prefix "t" in process 1234 gives t1234_1, then
    // t1234_2.
    static LONG counter = 0;
    for (;;) {
        wchar_t name[64];
        swprintf(name, 64, L"%ls%lu_%ld", prefix, GetCurrentProcessId(), InterlockedIncrement(&counter));
        std::wstring candidate = std::wstring(temp) + name;
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            m_path = candidate;
            break;
        }
        // A taken name is worth another try, since the counter has moved on. Other errors leave
        // m_path empty, and the destructor then removes nothing.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            ADD_FAILURE() << "cannot create scratch folder, error " << GetLastError();
            break;
        }
    }
}

ScratchDir::~ScratchDir()
{
    if (!m_path.empty())
        RemoveTree(m_path);
}

void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((path + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring child = path + L"\\" + name;
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            // A junction or folder link is removed itself and not entered, so what it points to
            // outside the tree stays.
            if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                RemoveTree(child);
            else if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(child.c_str());
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    // RemoveDirectoryW needs an empty folder, so this comes after the children and after the
    // search handle is closed.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(path.c_str());
}

std::vector<unsigned char> ReadWholeFile(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        if (!ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
            got = 0;
        // A failed read ends up empty, just like a missing or empty file.
        bytes.resize(got);
    }
    CloseHandle(h);
    return bytes;
}

void WriteWholeFile(const std::wstring& path, const void* data, size_t size)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot create " << std::string(path.begin(), path.end());
    DWORD written = 0;
    WriteFile(h, data, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(h);
}
