#pragma once

#include <gtest/gtest.h>
#include <QWidget>

#include "app/gui/form_splash.h"

namespace tq::test {

// A message window placed by a main window at left 100, top 50, 1200 by 700.
class SplashFixture : public testing::Test {
  protected:
    SplashFixture() {
        mainWindow_.move(100, 50);
        mainWindow_.resize(1200, 700);
        splash_.SetReferenceWindow(&mainWindow_);
    }

    QWidget mainWindow_;
    TFormSplash splash_;
};

}  // namespace tq::test
