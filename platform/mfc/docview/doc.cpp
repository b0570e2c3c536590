// Documents, document templates and the document manager.
#include "afxwinimpl_.h"
#include "afxadv.h"
#include <commdlg.h>

//////////////////////////////////////////////////////////////////////////////
// CDocument

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument()
    : m_pDocTemplate(NULL), m_bModified(FALSE), m_bAutoDelete(TRUE), m_bEmbedded(FALSE)
{
}

// Clears the back pointers directly instead of calling RemoveView, because RemoveView ends in
// OnChangedViewList, which could start closing and deleting a document that is already being
// destroyed.
CDocument::~CDocument()
{
    // Views outlive a document only by mistake; make sure none points here any more.
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos != NULL) {
        CView* pView = (CView*)m_viewList.GetNext(pos);
        pView->m_pDocument = NULL;
    }
    m_viewList.RemoveAll();
    // Through the virtual RemoveDocument the template forgets this document, so its document list
    // or single-document pointer never refers to a deleted object.
    if (m_pDocTemplate != NULL)
        m_pDocTemplate->RemoveDocument(this);
}

// The title reaches the screen through UpdateFrameCounts, which renumbers the visible frames and
// has each one rebuild its caption.
void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    TCHAR szFullPath[MAX_PATH];
    if (::GetFullPathName(lpszPathName, MAX_PATH, szFullPath, NULL) > 0)
        m_strPathName = szFullPath;
    else
        m_strPathName = lpszPathName;
    // The title is the file name.
    CString strTitle = m_strPathName;
    // With "C:\docs\a.txt" the last backslash is at index 7, so Mid(8) leaves "a.txt". A path
    // without a backslash is used whole.
    int nSlash = strTitle.ReverseFind('\\');
    if (nSlash >= 0)
        strTitle = strTitle.Mid(nSlash + 1);
    SetTitle(strTitle);
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

// A view belongs to one document at a time: a view that already has a document, even this one, is
// ignored, so the list cannot hold it twice. The list is not empty when OnChangedViewList runs, so
// that call only renumbers frames here.
void CDocument::AddView(CView* pView)
{
    if (pView == NULL || pView->m_pDocument != NULL)
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

// Ignores a view that belongs to another document or to none, so a second call for the same view
// does nothing.
void CDocument::RemoveView(CView* pView)
{
    if (pView == NULL || pView->m_pDocument != this)
        return;
    POSITION pos = m_viewList.Find(pView);
    if (pos != NULL)
        m_viewList.RemoveAt(pos);
    // The link is cut before OnChangedViewList, since that call may delete this document when the
    // last view has gone. Nothing may touch a member after it.
    pView->m_pDocument = NULL;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // The last view gone takes an auto-delete document with it.
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        OnCloseDocument();
        // OnCloseDocument may have deleted this object, so UpdateFrameCounts must not be reached
        // from here.
        return;
    }
    UpdateFrameCounts();
}

// Passes the hint to each attached view but the sender, which is expected to have shown its own
// change already. A NULL sender reaches them all.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// Works in three passes, because several views may share one frame (a splitter, for instance) and
// a frame must be counted once. With frame A holding two views and frame B one, A gets 1, A's
// second view is skipped, B gets 2, and each caption is refreshed once.
void CDocument::UpdateFrameCounts()
{
    // Frames showing this document are numbered 1, 2, ... in view order (the title gets ":n"); a frame
    // alone gets 0 (no number). Hidden views do not count.
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : NULL;
        // -1 marks a frame as not yet numbered, which lets the second pass tell a frame it meets
        // first from one it has already counted.
        if (pFrame != NULL)
            pFrame->m_nWindow = -1;
    }
    int nFrames = 0;
    pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : NULL;
        if (pFrame != NULL && pFrame->m_nWindow == -1)
            pFrame->m_nWindow = ++nFrames;
    }
    int iFrame = 1;
    pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->IsWindowVisible() ? pView->GetParentFrame() : NULL;
        // Matching against the next expected number handles each frame once. For a lone frame the
        // number becomes 0 and iFrame moves on to 2, so further views in that frame no longer
        // match.
        if (pFrame != NULL && pFrame->m_nWindow == iFrame) {
            if (nFrames == 1)
                pFrame->m_nWindow = 0;
            pFrame->OnUpdateFrameTitle(TRUE);
            iFrame++;
        }
    }
}

void CDocument::DeleteContents()
{
}

// Resets the document to an empty, unnamed and unmodified state. The title is not touched; the
// templates set it just before calling this.
BOOL CDocument::OnNewDocument()
{
    if (IsModified())
        TRACE(_T("Warning: OnNewDocument replaces an unsaved document.\n"));
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    OnDocumentEvent(onAfterNewDocument);
    return TRUE;
}

// Loads the file through Serialize. The modified flag also tells the caller how far a failed load
// got: if the file could not be opened, the old contents and flag are as they were; if loading
// failed later, the contents are gone and the flag is TRUE. CSingleDocTemplate::OpenDocumentFile
// depends on this.
BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // The old contents are dropped only once the file is open, so a missing or locked file costs
    // the user nothing.
    DeleteContents();
    SetModifiedFlag(TRUE);   // dirty while loading
    try {
        // With bNoFlushOnDelete the archive's destructor does not flush when an exception unwinds
        // this block, so it cannot raise a second one. The price is that Close must be called
        // explicitly on the normal path.
        CArchive loadArchive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        loadArchive.m_pDocument = this;
        // A file of zero length counts as an empty document; Serialize would otherwise run into
        // the end of the file at its first read.
        if (file.GetLength() != 0)
            Serialize(loadArchive);
        loadArchive.Close();
        file.Close();
    } catch (CException* e) {
        // Abort closes the file without throwing, unlike Close, so it can be used inside the
        // handler. DeleteContents then discards whatever was half loaded.
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Writes the document through Serialize. The modified flag is cleared only after both archive and
// file have closed without error, so after a failure the document still counts as unsaved. The
// path and title are left to DoSave.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive saveArchive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        saveArchive.m_pDocument = this;
        Serialize(saveArchive);
        // Closing the archive writes out its buffer, so a full disk may show up only here. It must
        // come before file.Close and inside the try block.
        saveArchive.Close();
        file.Close();
    } catch (CException* e) {
        file.Abort();
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    OnDocumentEvent(onAfterSaveDocument);
    return TRUE;
}

// Picks what to tell the user about a failed load or save. A CUserException stays silent, any
// other exception shows its own text, and nIDPDefault is used when there is no such text. The
// exception is not deleted here; that remains with the caller.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    // The exception's own message when it has one, else the default prompt with the file name.
    TCHAR szMessage[512] = {};
    if (e != NULL && !e->IsKindOf(RUNTIME_CLASS(CUserException)) &&
        e->GetErrorMessage(szMessage, _countof(szMessage)) && szMessage[0] != 0) {
        AfxMessageBox(szMessage, MB_ICONEXCLAMATION);
        return;
    }
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;   // the user was told already
    CString strFormat;
    CString strPrompt;
    if (strFormat.LoadString(nIDPDefault) && strFormat.Find(_T("%1")) >= 0) {
        strPrompt = strFormat;
        strPrompt.Replace(_T("%1"), lpszPathName != NULL ? lpszPathName : _T(""));
    } else {
        strPrompt = strFormat;
    }
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION);
}

// Closes without asking about unsaved changes, so callers that care must get TRUE from
// SaveModified first, as OnFileClose does. Afterwards an auto-delete document no longer exists and
// the caller must not use it.
void CDocument::OnCloseDocument()
{
    // Frames go first; the document stays alive while its views are destroyed.
    BOOL bAutoDelete = m_bAutoDelete;
    // While this is FALSE, losing the last view cannot make OnChangedViewList call this method
    // again and delete the document in the middle of the loop.
    m_bAutoDelete = FALSE;
    // Takes the head afresh on each pass instead of walking with a POSITION, because destroying
    // one frame may remove several views at once. The loop ends only because each pass takes views
    // off the list.
    while (!m_viewList.IsEmpty()) {
        CView* pView = (CView*)m_viewList.GetHead();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame == NULL) {
            // A view without a frame: destroy the view itself.
            if (pView->m_hWnd != NULL)
                pView->DestroyWindow();
            else
                RemoveView(pView);
            continue;
        }
        PreCloseFrame(pFrame);
        pFrame->DestroyWindow();
    }
    // The saved value is put back only after the list is empty. A document whose flag was FALSE is
    // emptied but stays allocated for its owner.
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    OnDocumentEvent(onAfterCloseDocument);
    if (m_bAutoDelete)
        delete this;
}

// Only the last frame showing the document leads to the save question; pFrameArg is the frame
// about to close. FALSE means it must stay open.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    // Another frame still showing the document: no question now.
    POSITION pos = GetFirstViewPosition();
    while (pos != NULL) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL && pFrame != pFrameArg)
            return TRUE;
    }
    return SaveModified();
}

// TRUE means the caller may go on: nothing was changed, the save succeeded, or the user chose No.
// After No the modified flag stays set. FALSE means Cancel or a save that did not happen.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // The user is asked about the document they see: a document window of an MDI frame that is not the active one
    // (behind another, or its tab not chosen) is activated first.
    POSITION posView = GetFirstViewPosition();
    CView* pFirstView = posView != NULL ? GetNextView(posView) : NULL;
    CMDIChildWnd* pChild = pFirstView != NULL ? DYNAMIC_DOWNCAST(CMDIChildWnd, pFirstView->GetParentFrame()) : NULL;
    CMDIFrameWnd* pMDIFrame = pChild != NULL ? pChild->GetMDIFrame() : NULL;
    if (pMDIFrame != NULL && pMDIFrame->MDIGetActive() != pChild)
        pChild->MDIActivate();
    CString strName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString strFormat;
    CString strPrompt;
    if (strFormat.LoadString(AFX_IDP_ASK_TO_SAVE)) {
        strPrompt = strFormat;
        strPrompt.Replace(_T("%1"), strName);
    } else {
        strPrompt = _T("Save changes to ") + strName + _T("?");
    }
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A save that fails, or a file dialog that is cancelled, returns FALSE and so stops the
        // close as Cancel does.
        return DoFileSave();
    case IDNO:
    default:
        break;
    }
    return TRUE;
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

void CDocument::OnIdle()
{
}

// Saves under the current path, or asks for a name when there is none or the file is read-only. If
// the file no longer exists, its attributes cannot be read and it is written again under the same
// path.
BOOL CDocument::DoFileSave()
{
    DWORD dwAttrib = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
    if (dwAttrib != INVALID_FILE_ATTRIBUTES && (dwAttrib & FILE_ATTRIBUTE_READONLY))
        return DoSave(NULL);   // read-only: save under another name
    return DoSave(m_strPathName.IsEmpty() ? NULL : (LPCTSTR)m_strPathName);
}

// A NULL or empty path brings up the file dialog. With bReplace FALSE the file is written as a
// copy, and the document keeps its own path and title.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName != NULL ? lpszPathName : _T("");
    if (newName.IsEmpty()) {
        CDocTemplate* pTemplate = GetDocTemplate();
        // The dialog starts with the current path, or with the title for a document that has never
        // been saved.
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CWinApp* pApp = AfxGetApp();
        if (pApp == NULL || pApp->m_pDocManager == NULL ||
            !pApp->m_pDocManager->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                                   OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, pTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    if (!OnSaveDocument(newName))
        return FALSE;
    // The new path is taken over only after a successful save, so a failed Save As leaves the
    // document tied to its former file.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(NULL);
}

// The document's own message map is tried first, so a handler there wins over one in the template
// for the same command.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The document's template comes next in the route.
    if (m_pDocTemplate != NULL && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// CDocTemplate

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_hMenuShared(NULL), m_hAccelTable(NULL), m_bAutoDelete(TRUE)
{
}

CDocTemplate::~CDocTemplate()
{
}

// The string is loaded only while it is still empty, so the repeated call from AddDocTemplate
// after the constructor's own does no harm.
void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

// The resource string holds fields separated by newlines, and the index picks one of them. FALSE
// means the string has no such field; a field may also be present but empty, which callers test
// for separately.
BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex i) const
{
    return AfxExtractSubString(rString, m_strDocStrings, (int)i);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = NULL;
}

// Rates how well this template suits the file, for CDocManager::OpenDocumentFile to compare. Paths
// are compared as text, ignoring case. A file with an unknown extension is still accepted, with
// the lower rating yesAttemptForeign.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = NULL;
    // Already open?
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        if (pDoc->GetPathName().CompareNoCase(lpszPathName) == 0) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    // The file extension of the template's filter.
    CString strFilterExt;
    if (GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty()) {
        CString strPath = lpszPathName;
        // The last dot counts, and Mid keeps it, so the filter extension must include its dot.
        // "C:\v1.2\notes.TXT" gives ".TXT", which matches ".txt".
        int nDot = strPath.ReverseFind('.');
        if (nDot >= 0 && strPath.Mid(nDot).CompareNoCase(strFilterExt) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

// The document is registered with the template before it has a frame or contents. Deleting it
// undoes this, since its destructor calls RemoveDocument.
CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == NULL)
        return NULL;
    CDocument* pDocument = (CDocument*)m_pDocClass->CreateObject();
    if (pDocument == NULL)
        return NULL;
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context travels through LoadFrame to the code that creates the view, telling it which
    // view class to create and which document to attach.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;

    if (m_pFrameClass == NULL)
        return NULL;
    CFrameWnd* pFrame = (CFrameWnd*)m_pFrameClass->CreateObject();
    if (pFrame == NULL)
        return NULL;
    // A frame that fails to load deletes itself.
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context))
        return NULL;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document that refuses. Those already saved by then stay saved, and no
// document is closed here.
BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        // GetNextDoc moves the position on before the document is closed. This order matters,
        // because OnCloseDocument may delete the document and take its node out of the list.
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnCloseDocument();
    }
}

// Forwards to the two-argument form and drops the recent-file choice. The templates below forward
// the other way, so a class that does this must also override the three-argument form, or the two
// would call each other without end.
CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL, BOOL bMakeVisible)
{
    return OpenDocumentFile(lpszPathName, bMakeVisible);
}

void CDocTemplate::OnIdle()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnIdle();
    }
}

//////////////////////////////////////////////////////////////////////////////
// CSingleDocTemplate

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(NULL)
{
    LoadTemplate();
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != NULL)
        m_pOnlyDoc->m_pDocTemplate = NULL;   // the document outlives the template only at shutdown
}

// Holds at most one document. OpenDocumentFile keeps to this by calling CreateNewDocument only
// while m_pOnlyDoc is NULL.
void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    ASSERT(m_pOnlyDoc == NULL);
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = NULL;
    CDocTemplate::RemoveDocument(pDoc);
}

// There is no list to walk, so the value 1 stands for "the only document" and is never used as a
// pointer. GetNextDoc accepts it once and then sets the position to NULL, which ends the caller's
// loop.
POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc == NULL ? NULL : (POSITION)1;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = NULL;
    if (rPos == (POSITION)1)
        pDoc = m_pOnlyDoc;
    rPos = NULL;
    return pDoc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (!GetDocString(strDocName, CDocTemplate::docName) || strDocName.IsEmpty()) {
        if (!strDocName.LoadString(AFX_IDS_UNTITLED))
            strDocName = _T("Untitled");
    }
    pDocument->SetTitle(strDocName);
}

namespace {

// A new frame for the document. The document must survive a frame that fails half-way, so it is not
// deleted with it; on failure the user is told and the document deleted here. NULL on failure.
CFrameWnd* NewFrameForDocument(CDocTemplate* pTemplate, CDocument* pDocument)
{
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    // A frame that fails takes its view with it, and the loss of the last view would delete an
    // auto-delete document. The flag is off during creation so that the delete below is the only
    // one.
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, NULL);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        // The destructor also unregisters the document, so a single-document template is free to
        // create another one later.
        delete pDocument;
    }
    return pFrame;
}

}  // namespace

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

// Creates the document and frame on first use and afterwards loads into the same document and main
// window. NULL as path means a new document. Returns NULL when the user cancels the save question
// or when creating or loading fails.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible)
{
    CDocument* pDocument = NULL;
    CFrameWnd* pFrame = NULL;
    BOOL bCreated = FALSE;

    if (m_pOnlyDoc != NULL) {
        // One document at a time: the old one is reused when it may be.
        pDocument = m_pOnlyDoc;
        // The old contents are about to be replaced, so the user may still refuse here, before
        // anything has changed.
        if (!pDocument->SaveModified())
            return NULL;
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != NULL && pMainWnd->IsFrameWnd())
            pFrame = (CFrameWnd*)pMainWnd;
    } else {
        pDocument = CreateNewDocument();
        bCreated = TRUE;
    }
    if (pDocument == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return NULL;
    }

    if (pFrame == NULL) {
        pFrame = NewFrameForDocument(this, pDocument);
        if (pFrame == NULL)
            return NULL;
    }

    if (lpszPathName == NULL) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            if (bCreated)
                pFrame->DestroyWindow();   // takes the document with it
            return NULL;
        }
    } else {
        CWaitCursor wait;
        BOOL bWasModified = pDocument->IsModified();
        // The flag is cleared so that its value after a failure shows what happened. Say the old
        // document had changes: if the file cannot be opened the flag is still FALSE, and TRUE is
        // restored; if reading fails half-way, OnOpenDocument has left it TRUE and a new document
        // is started.
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bCreated) {
                pFrame->DestroyWindow();
            } else if (!pDocument->IsModified()) {
                pDocument->SetModifiedFlag(bWasModified);   // untouched
            } else {
                // The failed load spoiled the old document: start a new one.
                SetDefaultTitle(pDocument);
                pDocument->OnNewDocument();
            }
            return NULL;
        }
        // The path is set only after a successful load, so a file that fails to open neither
        // renames the document nor enters the recent files.
        pDocument->SetPathName(lpszPathName, bAddToMRU);
        pDocument->OnDocumentEvent(CDocument::onAfterOpenDocument);
    }

    CWinThread* pThread = AfxGetThread();
    if (bCreated && pThread != NULL && pThread->m_pMainWnd == NULL)
        pThread->m_pMainWnd = pFrame;   // the first frame is the main window
    // Comes last, so that the views get their first update when the document already has its
    // contents and title.
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

//////////////////////////////////////////////////////////////////////////////
// CMultiDocTemplate

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_nUntitledCount(0)
{
    LoadTemplate();
}

// Documents still open are cut loose, so that their destructors do not call back into a deleted
// template. The menu is owned by the template and destroyed here.
CMultiDocTemplate::~CMultiDocTemplate()
{
    POSITION pos = m_docList.GetHeadPosition();
    while (pos != NULL) {
        CDocument* pDoc = (CDocument*)m_docList.GetNext(pos);
        pDoc->m_pDocTemplate = NULL;
    }
    if (m_hMenuShared != NULL)
        ::DestroyMenu(m_hMenuShared);
}

// Runs both from the constructor and from AddDocTemplate. The test on m_hMenuShared keeps the
// second call from loading another menu and losing the first handle.
void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    if (m_nIDResource != 0 && m_hMenuShared == NULL) {
        HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(m_nIDResource), RT_MENU);
        m_hMenuShared = ::LoadMenu(hInst, MAKEINTRESOURCE(m_nIDResource));
        m_hAccelTable = ::LoadAccelerators(hInst, MAKEINTRESOURCE(m_nIDResource));
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    POSITION pos = m_docList.Find(pDoc);
    if (pos != NULL)
        m_docList.RemoveAt(pos);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.GetHeadPosition();
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return (CDocument*)m_docList.GetNext(rPos);
}

// For a docName of "Chart" the first new document is titled "Chart1" and the next "Chart2". The
// general untitled text, used when the template has no docName, gets no number.
void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (GetDocString(strDocName, CDocTemplate::docName) && !strDocName.IsEmpty()) {
        CString strNumber;
        // The count goes up once the new document has opened (OpenDocumentFile).
        strNumber.Format(_T("%u"), m_nUntitledCount + 1);
        strDocName += strNumber;
    } else if (!strDocName.LoadString(AFX_IDS_UNTITLED)) {
        strDocName = _T("Untitled");
    }
    pDocument->SetTitle(strDocName);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

// Each call makes a new document with its own frame; looking for one that is already open is the
// job of CDocManager::OpenDocumentFile.
CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return NULL;
    }
    CFrameWnd* pFrame = NewFrameForDocument(this, pDocument);
    if (pFrame == NULL)
        return NULL;
    if (lpszPathName == NULL) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            // Destroying the frame also destroys its view, and the auto-delete document goes with
            // its last view, so it is not deleted separately.
            pFrame->DestroyWindow();
            return NULL;
        }
        // Counted only after success, so a failed attempt does not use up a number. Closing a
        // document does not lower the count, so a number is not given out again.
        m_nUntitledCount++;
    } else {
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            pFrame->DestroyWindow();
            return NULL;
        }
        pDocument->SetPathName(lpszPathName, bAddToMRU);
        pDocument->OnDocumentEvent(CDocument::onAfterOpenDocument);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

//////////////////////////////////////////////////////////////////////////////
// CDocManager

IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::CDocManager()
{
}

// Templates with m_bAutoDelete set belong to the manager and must therefore be allocated with new;
// the others are left to their owner.
CDocManager::~CDocManager()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        if (pTemplate->m_bAutoDelete)
            delete pTemplate;
    }
    m_templateList.RemoveAll();
}

// Ignores NULL and a template that is already listed, which the destructor would otherwise delete
// twice. The order of adding matters: OnFileNew takes the first template, and earlier ones win
// ties when a file is opened.
void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == NULL || m_templateList.Find(pTemplate) != NULL)
        return;
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

// Does not ask about unsaved changes; SaveAllModified has to be called first for that.
void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        pTemplate->CloseAllDocuments(bEndSession);
    }
}

int CDocManager::GetOpenDocumentCount()
{
    int nOpen = 0;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        POSITION pos2 = pTemplate->GetFirstDocPosition();
        while (pos2 != NULL) {
            // Called only to move pos2 on; the document it returns is not needed.
            pTemplate->GetNextDoc(pos2);
            nOpen++;
        }
    }
    return nOpen;
}

int CDocManager::GetDocumentCount()
{
    return GetOpenDocumentCount();
}

// Returns the document, or NULL if the file could not be opened. A file that is already open is
// not read again: its first view's frame is activated and the existing document returned.
CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU)
{
    if (lpszFileName == NULL)
        return NULL;
    // The template that wants the file most; an open document is simply activated.
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocTemplate* pBestTemplate = NULL;
    CDocument* pOpenDocument = NULL;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        CDocument* pOpenDoc = NULL;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pOpenDoc);
        // Relies on the Confidence values rising from noAttempt to yesAlreadyOpen. With templates
        // for ".txt" and ".doc", "a.doc" rates foreign for the first and native for the second, so
        // the second wins. As only a higher rating replaces the best one, equal ratings go to the
        // template added first.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pOpenDoc;
            break;
        }
    }
    if (pOpenDocument != NULL) {
        POSITION posView = pOpenDocument->GetFirstViewPosition();
        if (posView != NULL) {
            CView* pView = pOpenDocument->GetNextView(posView);
            CFrameWnd* pFrame = pView->GetParentFrame();
            if (pFrame != NULL)
                pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    if (pBestTemplate == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return NULL;
    }
    return pBestTemplate->OpenDocumentFile(lpszFileName, bAddToMRU, TRUE);
}

// Shows the Open or Save As dialog. On entry fileName is the suggested name; it is overwritten
// only when the user confirms, and FALSE leaves it unchanged.
BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString strTitle;
    strTitle.LoadString(nIDSTitle);

    // Filter: the template's own, then "All Files".
    CString strFilter;
    CString strDefaultExt;
    CString strFilterName;
    // The template's filter is added only if it has both a name and an extension. Without a
    // template, as in OnFileOpen, only the "All Files" entry appears.
    if (pTemplate != NULL && pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) &&
        !strFilterName.IsEmpty() && pTemplate->GetDocString(strDefaultExt, CDocTemplate::filterExt) &&
        !strDefaultExt.IsEmpty()) {
        strFilter += strFilterName;
        strFilter += (TCHAR)'\n';
        strFilter += _T("*") + strDefaultExt;
        strFilter += (TCHAR)'\n';
    }
    CString strAll;
    if (!strAll.LoadString(AFX_IDS_ALLFILTER))
        strAll = _T("All Files (*.*)");
    strFilter += strAll;
    strFilter += _T("\n*.*\n\n");
    // The dialog expects pairs of description and pattern, each ended by a null character, with
    // one more null at the end. The list is built with newlines, as in "Text\n*.txt\nAll Files
    // (*.*)\n*.*\n\n", and converted in one go, because appending C strings would stop at a null.
    strFilter.Replace('\n', '\0');

    TCHAR szFile[MAX_PATH] = {};
    // The buffer serves both ways: it gives the dialog its initial name and receives the chosen
    // path.
    lstrcpyn(szFile, fileName, MAX_PATH);
    OPENFILENAME ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = AfxGetMainWnd()->GetSafeHwnd();
    ofn.lpstrFilter = strFilter;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = strTitle.IsEmpty() ? NULL : (LPCTSTR)strTitle;
    ofn.Flags = lFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    // The dialog wants the extension without its dot, so ".txt" is passed as "txt". The pointer
    // leads into strDefaultExt, which must stay unchanged until the dialog returns.
    if (!strDefaultExt.IsEmpty())
        ofn.lpstrDefExt = (LPCTSTR)strDefaultExt + (strDefaultExt[0] == '.' ? 1 : 0);

    BOOL bResult = bOpenFileDialog ? ::GetOpenFileName(&ofn) : ::GetSaveFileName(&ofn);
    if (bResult)
        fileName = szFile;
    return bResult;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty())
        return;
    // With several templates the platform asks which; this layer takes the first.
    CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetHead();
    // NULL as path asks the template for a new, empty document.
    pTemplate->OpenDocumentFile(NULL);
}

// The chosen file goes through the application object rather than straight to this manager, so an
// application that overrides OpenDocumentFile also sees files picked here.
void CDocManager::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL))
        return;
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(newName);
}

// Passes idle time down through the templates to each open document's OnIdle.
void CDocManager::OnIdle()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = (CDocTemplate*)m_templateList.GetNext(pos);
        pTemplate->OnIdle();
    }
}
