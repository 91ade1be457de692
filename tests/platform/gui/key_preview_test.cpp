#include "platform/key_preview.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <vector>

namespace tq {
namespace {

// A window with a field inside a panel, so a key the field leaves alone travels up two parents.
class KeyPreviewTest : public testing::Test {
  protected:
    KeyPreviewTest() : panel_(new QFrame(&window_)), field_(new QLineEdit(panel_)) {
        window_.show();
        field_->setFocus();
    }

    // Records every key shown; keys in `swallowed` are kept from the control.
    void Preview(std::vector<int> swallowed = {}) {
        new KeyPreview(&window_, [this, swallowed](int key, Qt::KeyboardModifiers) {
            seen_.push_back(key);
            return std::find(swallowed.begin(), swallowed.end(), key) != swallowed.end();
        });
    }

    QWidget window_;
    QFrame* panel_;
    QLineEdit* field_;
    std::vector<int> seen_;
};

TEST_F(KeyPreviewTest, EachPressIsShownOnceBeforeTheControl) {
    Preview({Qt::Key_B});
    // The field ignores F4, which then travels up to the window.
    QTest::keyClick(field_, Qt::Key_F4);
    QTest::keyClick(field_, Qt::Key_A);
    QTest::keyClick(field_, Qt::Key_B);
    QTest::keyClick(field_, Qt::Key_F4);
    EXPECT_EQ(seen_, (std::vector<int>{Qt::Key_F4, Qt::Key_A, Qt::Key_B, Qt::Key_F4}));
    EXPECT_EQ(field_->text(), QStringLiteral("a"));
}

TEST_F(KeyPreviewTest, PressStaysOneWhenTheHandlerTakesTheFocusAway) {
    new KeyPreview(&window_, [this](int key, Qt::KeyboardModifiers) {
        seen_.push_back(key);
        field_->clearFocus();
        return false;
    });
    QTest::keyClick(field_, Qt::Key_F4);
    ASSERT_EQ(window_.focusWidget(), nullptr);
    EXPECT_EQ(seen_.size(), 1u);
    // With nothing focused the next press goes to the window itself.
    QTest::keyClick(&window_, Qt::Key_F4);
    EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(KeyPreviewTest, KeysOfOtherWindowsAreNotShown) {
    Preview();
    QDialog dialog(&window_);
    auto* dialogField = new QLineEdit(&dialog);
    dialog.show();
    dialogField->setFocus();
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    other.show();
    otherField->setFocus();
    for (QWidget* target : {static_cast<QWidget*>(dialogField), static_cast<QWidget*>(&dialog),
                            static_cast<QWidget*>(otherField)}) {
        QTest::keyClick(target, Qt::Key_F4);
        QTest::keyClick(target, Qt::Key_A);
    }
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(dialogField->text(), QStringLiteral("a"));
}

}  // namespace
}  // namespace tq
