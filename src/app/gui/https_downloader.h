#pragma once

#include <QByteArray>
#include <QPointer>
#include <functional>
#include <string>

#include "app/update_check.h"

class QNetworkAccessManager;
class QWidget;

namespace tq {

// The update's network over the window's HTTP client: a plain GET of an https address, status
// 200 the only success. It waits for the reply with user input held back, so the window stays
// blocked as during any long operation; a download shows its progress meanwhile.
class HttpsDownloader : public UpdateDownloads {
  public:
    // Neither is owned; a client gone by the time of a fetch fails that fetch.
    HttpsDownloader(QNetworkAccessManager* client, QWidget* dialogParent);

    FetchResult Download(const std::string& url, const DownloadPieces& take) override;
    FetchResult Fetch(const std::string& url) override;

  private:
    // Hands every received piece to `take`, which returns false to stop the transfer with its own
    // error text in `takeError`.
    FetchResult Get(const std::string& url, bool showProgress,
                    const std::function<bool(const QByteArray& piece)>& take,
                    const std::string& takeError);

    QPointer<QNetworkAccessManager> client_;
    QPointer<QWidget> dialogParent_;
};

}  // namespace tq
