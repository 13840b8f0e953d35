#include "core/CWQException.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CComObject.h"
#include "platform/Windows/MessageBox.h"
#include "platform/Windows/ProcessExit.h"

namespace wq {
namespace {

struct ProcessEnded {
    int code;
};

class Recorder {
public:
    Recorder()
        : boxes_([this](const std::string& text, const std::string& caption, uint32_t style) {
              texts.push_back(text);
              captions.push_back(caption);
              styles.push_back(style);
              return IDOK;
          }),
          exit_([](int code) { throw ProcessEnded{code}; }) {}
    std::vector<std::string> texts, captions;
    std::vector<uint32_t> styles;

private:
    ScopedMessageBoxHandler boxes_;
    ScopedProcessExitHandler exit_;
};

class CWQHonsiten : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQHonsiten)
    void GetDataPtr() {
        WQ_TRY { throw CreateException("LOOKUP ERROR"); }
        WQ_CATCH("GetDataPtr()")
    }
};

class CWQData : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQData)
    // Passes the exception through `depth` catching methods of its own.
    void Pass(int depth) {
        WQ_TRY {
            if (depth <= 1) offices.GetDataPtr();
            else Pass(depth - 1);
        }
        WQ_CATCH("Pass()")
    }
    CWQHonsiten offices;
};

TEST(CWQException, FirstEntryNamesTheRaisingMethodThenTheCallChain) {
    CWQData data;
    try {
        data.Pass(2);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "LOOKUP ERROR");
        EXPECT_EQ(e.GetCode(), 1);
        ASSERT_EQ(e.GetTraceCount(), 3);
        EXPECT_EQ(e.GetTrace(0).className, "CWQHonsiten");
        EXPECT_EQ(e.GetTrace(0).function, "GetDataPtr()");
        EXPECT_EQ(e.GetTrace(2).className, "CWQData");
        EXPECT_EQ(e.GetTrace(2).function, "Pass()");
    }
}

TEST(CWQException, GetTraceBounds) {
    CWQException e("x");
    e.AddTrace("A", "f()");
    EXPECT_EQ(e.GetTrace(1).className, "");
    EXPECT_EQ(e.GetTrace(1).function, "");
    EXPECT_THROW(e.GetTrace(-1), std::invalid_argument);
}

TEST(CWQException, BoxTextAndClearing) {
    Recorder rec;
    CWQException e("LOOKUP ERROR");
    e.AddTrace("CWQHonsiten", "GetDataPtr()");
    e.AddTrace("CWQData", "ReadData()");
    e.SetCode(7);
    e.Show();
    ASSERT_EQ(rec.texts.size(), 1u);
    EXPECT_EQ(rec.texts[0],
              "内部的なエラーにより処理の実行に失敗しました。\n\n原因\n    LOOKUP ERROR\n\n詳細情報\n"
              "    CWQHonsiten::GetDataPtr()\n    CWQData::ReadData()\n\n"
              "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。");
    EXPECT_EQ(rec.styles[0], MB_OK | MB_ICONERROR);
    // The title cannot be read: the box still shows, captioned with the program's name.
    EXPECT_EQ(rec.captions[0], "WQ70toPV70");
    EXPECT_EQ(e.GetMessage(), "");
    EXPECT_EQ(e.GetTraceCount(), 0);
    EXPECT_EQ(e.GetCode(), 7);

    // A second Show: empty cause line, no detail lines.
    e.Show();
    EXPECT_EQ(rec.texts[1],
              "内部的なエラーにより処理の実行に失敗しました。\n\n原因\n    \n\n詳細情報\n\n"
              "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。");
}

class CWQKanyosaki : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQKanyosaki)
    void Read() {
        WQ_TRY {
            throw CreateDataException(
                "データを読み込めませんでした。\n"
                "テーブル[WqKanyosaki]　列[HasuuZanzon]：値[9]はこの項目の区分（0、1、2、3）にない値です。");
        }
        WQ_CATCH("Read()")
    }
};

// A mistake in the data, and a cause outside the program, are framed for the person who
// must act: the place and the cause, no trace, no call to support. The kind passes every
// catching method.
TEST(CWQException, TheKindChoosesTheFrameAndPassesEveryCatcher) {
    Recorder rec;
    CWQKanyosaki settings;
    try {
        settings.Read();
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetKind(), CWQException::Kind::Data);
        EXPECT_EQ(e.GetTraceCount(), 1);
        CWQException copy;
        copy = e;
        EXPECT_EQ(copy.GetKind(), CWQException::Kind::Data);
        e.Show();
    }
    EnvironmentError("ディスクの空きが足りません。").Show();
    CWQException internal("LOOKUP ERROR");
    internal.AddTrace("CWQHonsiten", "GetDataPtr()");
    internal.Show();

    ASSERT_EQ(rec.texts.size(), 3u);
    EXPECT_EQ(rec.texts[0],
              "データに誤りがあるため、処理を実行できませんでした。\n\n原因\n"
              "    データを読み込めませんでした。\n"
              "テーブル[WqKanyosaki]　列[HasuuZanzon]：値[9]はこの項目の区分（0、1、2、3）にない値です。\n\n"
              "上に示した箇所のデータを正しい値に直してから、もう一度実行してください。");
    EXPECT_EQ(rec.styles[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(rec.texts[1],
              "次の理由により、処理を実行できませんでした。\n\n原因\n    ディスクの空きが足りません。\n\n"
              "上に示した原因を取り除いてから、もう一度実行してください。");
    EXPECT_EQ(rec.styles[1], MB_OK | MB_ICONEXCLAMATION);
    // A fault of the program keeps the internal frame with its trace.
    EXPECT_EQ(rec.texts[2],
              "内部的なエラーにより処理の実行に失敗しました。\n\n原因\n    LOOKUP ERROR\n\n詳細情報\n"
              "    CWQHonsiten::GetDataPtr()\n\n"
              "再度処理を実行しても正常に動作しない場合は，サポートまでご連絡ください。");
    EXPECT_EQ(rec.styles[2], MB_OK | MB_ICONERROR);
}

TEST(CWQException, TwentyOneCatchersAreShownNormallyTheTwentySecondEndsTheProcess) {
    Recorder rec;
    CWQData data;
    // 20 Pass() frames plus the raising method: 21 entries, handled at the top.
    try {
        data.Pass(20);
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetTraceCount(), 21);
        CWQException copy(e);  // copying a full trace succeeds
        EXPECT_EQ(copy.GetTraceCount(), 21);
        e.Show();
    }
    ASSERT_EQ(rec.texts.size(), 1u);

    // One more catching method: the box with 21 lines, then exit code -1.
    try {
        data.Pass(21);
        FAIL() << "no exit";
    } catch (ProcessEnded& ended) {
        EXPECT_EQ(ended.code, -1);
    }
    ASSERT_EQ(rec.texts.size(), 2u);
    size_t lines = 0;
    for (size_t pos = rec.texts[1].find("    CW"); pos != std::string::npos; pos = rec.texts[1].find("    CW", pos + 1))
        ++lines;
    EXPECT_EQ(lines, 21u);
}

}  // namespace
}  // namespace wq
