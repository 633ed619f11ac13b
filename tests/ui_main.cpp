// Entry point of the window tests: one QApplication for the whole run.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Windows that read the keyboard's modifiers (a held Shift or Ctrl changes
// what a click does) must see none held at the start of each test, whatever
// key an earlier test in the same run pressed last.
struct ReleaseModifiers final : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        QWidget keys;
        QTest::keyClick(&keys, Qt::Key_A);
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReleaseModifiers);
    return RUN_ALL_TESTS();
}
