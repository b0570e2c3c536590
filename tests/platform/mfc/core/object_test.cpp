// Run-time class information (kinds, dynamic creation, lookup by name) and the TRY/CATCH exception macros.
#include <afx.h>
#include "afx_testing.h"

#include <gtest/gtest.h>

namespace {

// Checks the run-time class records of a small CObject hierarchy and when the exception macros
// free what they catch. CShape can only be identified, while the two classes derived from it can
// also be created from their class record or by name. CCountedException keeps a static count of
// live objects, which the exception tests read inside and after their handlers. The tests share
// that count, so each must bring it back to zero or the next one starts from a wrong value.
class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape
{
    // Dynamic creation builds the object without arguments, so the class must stay default
    // constructible.
    DECLARE_DYNCREATE(CCircle)
public:
    // The non-zero start value lets the creation test see that the constructor ran and memory was
    // not merely allocated.
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape
{
    DECLARE_DYNCREATE(CSquare)
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

// Counts live objects, so the tests see when TRY/CATCH frees an exception.
class CCountedException : public CException
{
    DECLARE_DYNAMIC(CCountedException)
public:
    CCountedException() { s_nLive++; }
    ~CCountedException() override { s_nLive--; }
    static int s_nLive;
};
IMPLEMENT_DYNAMIC(CCountedException, CException)
int CCountedException::s_nLive = 0;

TEST(RuntimeClass, KindsFollowTheClassChain)
{
    CCircle circle;
    EXPECT_EQ(RUNTIME_CLASS(CCircle), circle.GetRuntimeClass());
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CSquare)));
    // DYNCREATE gives creation by name but no archive support. The schema of 0xFFFF checked below
    // is what marks a class as not serializable.
    EXPECT_FALSE(circle.IsSerializable());
    EXPECT_STREQ("CCircle", RUNTIME_CLASS(CCircle)->m_lpszClassName);
    EXPECT_EQ(static_cast<int>(sizeof(CCircle)), RUNTIME_CLASS(CCircle)->m_nObjectSize);
    EXPECT_EQ(0xFFFFu, RUNTIME_CLASS(CCircle)->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CShape), RUNTIME_CLASS(CCircle)->m_pBaseClass);
    EXPECT_TRUE(RUNTIME_CLASS(CCircle)->IsDerivedFrom(RUNTIME_CLASS(CShape)));
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
}

TEST(RuntimeClass, CreateObjectAndFromName)
{
    CObject* pObject = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(7, static_cast<CCircle*>(pObject)->m_nRadius);
    delete pObject;

    // Not dynamically creatable.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());

    EXPECT_EQ(RUNTIME_CLASS(CSquare), CRuntimeClass::FromName("CSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CSquare), CRuntimeClass::FromName(L"CSquare"));
    EXPECT_EQ(RUNTIME_CLASS(CObject), CRuntimeClass::FromName("CObject"));
    EXPECT_EQ(RUNTIME_CLASS(CMemoryException), CRuntimeClass::FromName(L"CMemoryException"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
    // Null could match the narrow or the wide overload, so the cast chooses one.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)));

    CObject* pSquare = CRuntimeClass::CreateObject(L"CSquare");
    ASSERT_NE(nullptr, pSquare);
    EXPECT_TRUE(pSquare->IsKindOf(RUNTIME_CLASS(CSquare)));
    delete pSquare;
    // The name is registered and found, but CShape has no creation function, so the result is null
    // here too.
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CShape"));
}

TEST(Exceptions, CatchWithExplicitDeleteFreesOnce)
{
    bool caught = false;
    TRY {
        THROW(new CCountedException);
    }
    CATCH(CCountedException, e) {
        caught = true;
        EXPECT_EQ(1, CCountedException::s_nLive);
        // Frees the object at once. END_CATCH must notice this, since a second delete would take
        // the count to -1.
        e->Delete();
    }
    END_CATCH
    EXPECT_TRUE(caught);
    EXPECT_EQ(0, CCountedException::s_nLive);
}

TEST(Exceptions, CatchWithoutDeleteFreesAtEndCatch)
{
    TRY {
        THROW(new CCountedException);
    }
    // The clause catches through the base class pointer, so IsKindOf is needed to tell the actual
    // class.
    CATCH(CException, e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CCountedException)));
    }
    // Leaving the handler frees the exception, because nothing in it called Delete or passed the
    // object on.
    END_CATCH
    EXPECT_EQ(0, CCountedException::s_nLive);
}

TEST(Exceptions, ThrowLastPassesTheSameObjectOn)
{
    CException* pInner = nullptr;
    CException* pOuter = nullptr;
    TRY {
        TRY {
            THROW(new CCountedException);
        }
        CATCH(CCountedException, e) {
            pInner = e;
            // Rethrows the current exception and keeps the inner handler from freeing it, so the
            // outer handler still counts one live object.
            THROW_LAST();
        }
        END_CATCH
    }
    CATCH_ALL(e) {
        // Saved for its address only. The comparison after the handlers does not follow the
        // pointer, as the object is gone by then.
        pOuter = e;
        EXPECT_EQ(1, CCountedException::s_nLive);
        e->Delete();
    }
    END_CATCH_ALL
    EXPECT_EQ(pInner, pOuter);
    EXPECT_EQ(0, CCountedException::s_nLive);
}

TEST(Exceptions, AndCatchPicksTheMatchingClause)
{
    int clause = 0;
    TRY {
        AfxThrowNotSupportedException();
    }
    // The clauses are tried in order, and this class is unrelated to the exception thrown, so it
    // is passed over.
    CATCH(CMemoryException, e) {
        clause = 1;
    }
    AND_CATCH(CNotSupportedException, e) {
        clause = 2;
        TCHAR szMessage[256];
        EXPECT_TRUE(e->GetErrorMessage(szMessage, 256));
        EXPECT_STREQ(L"An unsupported operation was attempted.", szMessage);
    }
    AND_CATCH_ALL(e) {
        clause = 3;
    }
    END_CATCH_ALL
    EXPECT_EQ(2, clause);
}

TEST(Exceptions, MemoryExceptionIsStaticAndSurvivesDelete)
{
    CException* pFirst = nullptr;
    // The second round throws again after the first one called Delete, which works only if that
    // call left the object intact.
    for (int i = 0; i < 2; i++) {
        try {
            AfxThrowMemoryException();
        } catch (CException* e) {
            EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
            // With this flag off, Delete does not free the object, so the same one can be thrown
            // again.
            EXPECT_FALSE(e->m_bAutoDelete);
            // The first round records the address and the second has to match it.
            if (pFirst == nullptr)
                pFirst = e;
            EXPECT_EQ(pFirst, e);
            e->Delete();
        }
    }
}

TEST(Exceptions, PlainCatchAndDelete)
{
    try {
        throw new CCountedException;
    } catch (CException* e) {
        e->Delete();
    }
    EXPECT_EQ(0, CCountedException::s_nLive);

    // An exception rethrown with THROW(e) from a CATCH belongs to the outer handler (which catches by the
    // static type thrown, CException here).
    TRY {
        TRY {
            THROW(new CCountedException);
        }
        CATCH(CException, e) {
            // Throws the same pointer again, so the inner END_CATCH must leave it alone. The live
            // count of 1 in the outer handler confirms that.
            THROW(e);
        }
        END_CATCH
    }
    CATCH(CException, e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CCountedException)));
        EXPECT_EQ(1, CCountedException::s_nLive);
    }
    END_CATCH
    EXPECT_EQ(0, CCountedException::s_nLive);
}

TEST(Exceptions, InvalidArgumentsThrowFromEnsure)
{
    bool thrown = false;
    // A failed argument check reports an assertion before it throws, so the counter has to be in
    // place first.
    AssertCounter asserts;
    TRY {
        ENSURE_ARG(1 + 1 == 3);
    }
    CATCH(CInvalidArgException, e) {
        thrown = true;
    }
    END_CATCH
    EXPECT_TRUE(thrown);
    EXPECT_EQ(asserts.Failed(), 1);
}

} // namespace
