#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace tq::test {

// The child of that object name, or a failure that names it.
template <typename Child>
Child* FindNamed(const QObject& root, const char* name) {
    Child* child = root.findChild<Child*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

}  // namespace tq::test
