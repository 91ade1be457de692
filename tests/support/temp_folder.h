#pragma once

#include <QTemporaryDir>
#include <string>

namespace tq::test {

// A fresh data folder per test, its path ending with the delimiter as the program's folders do.
class TempFolder {
  public:
    std::string Path() const { return dir_.path().toStdString() + "/"; }
    std::string File(const std::string& name) const { return Path() + name; }

  private:
    QTemporaryDir dir_;
};

}  // namespace tq::test
