// ADOTargetConnection.h - the live target through ADO's Connection object.
// Classes: CADOTargetConnection. Interface declarations: ADOConnection (ADO's _Connection, the part used).
//
// The tool chain has no type-library import, so the Connection interface is declared here in vtable order:
// IDispatch, then _ADO (Properties), Connection15 and _Connection. ADO registers the Connection interface under
// two ids; the older one ({00000550-...}) is answered by every ADO, the platform's included.
#pragma once
#include "TargetConnection.h"

// ADO's enumerations, the values used.
enum ADOObjectState : LONG { adStateClosed = 0, adStateOpen = 1 };
enum ADOCursorLocation : LONG { adUseServer = 2, adUseClient = 3 };
enum ADOExecuteOption : LONG { adExecuteNoRecords = 0x80 };

struct DECLSPEC_NOVTABLE ADOConnection : public IDispatch
{
    // _ADO
    virtual HRESULT STDMETHODCALLTYPE get_Properties(IDispatch** ppvObject) = 0;
    // Connection15
    virtual HRESULT STDMETHODCALLTYPE get_ConnectionString(BSTR* pbstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ConnectionString(BSTR bstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CommandTimeout(LONG* plTimeout) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CommandTimeout(LONG lTimeout) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ConnectionTimeout(LONG* plTimeout) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_ConnectionTimeout(LONG lTimeout) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Version(BSTR* pbstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
    virtual HRESULT STDMETHODCALLTYPE Execute(BSTR CommandText, VARIANT* RecordsAffected, LONG Options,
                                              IDispatch** ppiRset) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginTrans(LONG* TransactionLevel) = 0;
    virtual HRESULT STDMETHODCALLTYPE CommitTrans() = 0;
    virtual HRESULT STDMETHODCALLTYPE RollbackTrans() = 0;
    virtual HRESULT STDMETHODCALLTYPE Open(BSTR ConnectionString, BSTR UserID, BSTR Password, LONG Options) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Errors(IDispatch** ppvObject) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DefaultDatabase(BSTR* pbstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DefaultDatabase(BSTR bstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsolationLevel(LONG* Level) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsolationLevel(LONG Level) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Attributes(LONG* plAttr) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Attributes(LONG lAttr) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CursorLocation(LONG* plCursorLoc) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_CursorLocation(LONG lCursorLoc) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Mode(LONG* plMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Mode(LONG lMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Provider(BSTR* pbstr) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Provider(BSTR Provider) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_State(LONG* plObjState) = 0;
    // (OpenSchema and _Connection's Cancel follow; not used.)
};

// {00000514-0000-0010-8000-00AA006D2EA4}
extern const CLSID CLSID_ADOConnection;
// {00000550-0000-0010-8000-00AA006D2EA4}
extern const IID IID_ADOConnection;

class CADOTargetConnection : public ITargetConnection
{
public:
    // Creates ADO's Connection object (any class context). A creation that fails is kept and raised by the
    // first call.
    CADOTargetConnection();
    ~CADOTargetConnection() override;
    CADOTargetConnection(const CADOTargetConnection&) = delete;
    CADOTargetConnection& operator=(const CADOTargetConnection&) = delete;

    bool IsOpen() override;
    void Open(const _bstr_t& connectionString) override;
    void Execute(const _bstr_t& statement) override;
    void Close() override;

private:
    // The connection, or a _com_error with the code its creation failed with.
    ADOConnection* Connection();
    // Raises the failure with the error information ADO set for the call.
    void Check(HRESULT hr);

    ADOConnection* m_pConnection;
    HRESULT m_hrCreate;
};
