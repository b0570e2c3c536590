// TargetConnection.h - the one way from CADODatabase to a live server.
// Classes: ITargetConnection.
//
// CADODatabase sends every call to the live target through this interface: opening with the connection string,
// each statement (one at a time, no result set), the state and closing. The program uses CADOTargetConnection
// (ADO's Connection object). Tests hand CADODatabase a connection of their own (the constructor that takes an
// ITargetConnection) to record every statement the export sends and to make chosen calls fail:
//
//   class CRecordingConnection : public ITargetConnection {
//       ...
//       void Execute(const _bstr_t& statement) override {
//           m_statements.push_back(statement);
//           if (ShouldFail()) _com_raise_error(E_FAIL, MakeErrorInfo(L"Invalid object name 'x'."));
//       }
//   };
//   CADODatabase db(new CRecordingConnection);   // db owns it
//
// A failure is a thrown _com_error, as ADO's would be: its HRESULT and, when it carries an IErrorInfo (made with
// CreateErrorInfo), the source and description that CADODatabase keeps as its last error.
#pragma once
#include <comdef.h>

class ITargetConnection
{
public:
    virtual ~ITargetConnection() = default;

    // Whether the connection is open (ADO's State is not adStateClosed).
    virtual bool IsOpen() = 0;
    // Connects synchronously with the connection string, no separate user id or password.
    virtual void Open(const _bstr_t& connectionString) = 0;
    // Runs one statement with a client-side cursor and no records returned (adUseClient, adExecuteNoRecords).
    virtual void Execute(const _bstr_t& statement) = 0;
    virtual void Close() = 0;
};
