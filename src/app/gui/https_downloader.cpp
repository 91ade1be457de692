/*
 * Fetches https addresses through a network client and hands the body to a callback piece by
 * piece. Each call waits in a local event loop and returns only when the transfer has ended.
 * Download streams a file to the caller behind an application-modal progress dialog, while Fetch
 * gathers a short text reply and refuses anything past 64 KiB. Both go through Get, which checks
 * the scheme and the client and aborts as soon as the callback refuses a piece. Get turns a
 * refusal, a network error or any status other than 200 into the error text of the FetchResult.
 */
#include "app/gui/https_downloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QUrl>
#include <optional>

namespace tq {

namespace {

// A stalled server ends the wait instead of blocking the program for good.
constexpr int kTransferTimeoutMs = 60000;
// A checksum file is a line; anything much larger is not one.
constexpr qsizetype kLargestFetchedText = 64 * 1024;
constexpr qint64 kReadAheadBytes = 1024 * 1024;

}  // namespace

// Get reports no connection for every request once client_ reports null.
HttpsDownloader::HttpsDownloader(QNetworkAccessManager* client, QWidget* dialogParent)
    : client_(client), dialogParent_(dialogParent) {}

// Each piece reaches take as a view over the QByteArray's bytes, valid only during that call; a
// false return aborts with the cancellation message.
FetchResult HttpsDownloader::Download(const std::string& url, const DownloadPieces& take) {
    return Get(
        url, true,
        [&take](const QByteArray& piece) {
            return take(std::string_view(piece.constData(), static_cast<size_t>(piece.size())));
        },
        "Der Download wurde abgebrochen.");
}

FetchResult HttpsDownloader::Fetch(const std::string& url) {
    std::string text;
    FetchResult result = Get(
        url, false,
        [&text](const QByteArray& piece) {
            text.append(piece.constData(), static_cast<size_t>(piece.size()));
            // Checked after appending, so a reply of exactly 65,536 bytes is accepted and one byte
            // more aborts it.
            return std::ssize(text) <= kLargestFetchedText;
        },
        "Die Antwort von " + url + " ist zu groß.");
    // Only an accepted, complete reply hands over its text; on any error, bytes stays as Get
    // returned it.
    if (!result.error) {
        result.bytes = std::move(text);
    }
    return result;
}

FetchResult HttpsDownloader::Get(const std::string& url, bool showProgress,
                                 const std::function<bool(const QByteArray& piece)>& take,
                                 const std::string& takeError) {
    // The scheme is checked before the client, so a plain-http address is refused even without a
    // connection.
    if (!IsHttpsUrl(url)) {
        return {.error = "Nur sichere Adressen (https) werden geladen: " + url, .bytes = {}};
    }
    if (client_.isNull()) {
        return {.error = "Es besteht keine Netzwerkverbindung.", .bytes = {}};
    }
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    // Following a redirect from https to plain http would undo the point of asking for https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = client_->get(request);
    // The client reads no further ahead than this, so a huge reply never piles up in memory.
    reply->setReadBufferSize(kReadAheadBytes);

    std::optional<QProgressDialog> progress;
    if (showProgress) {
        // A range of 0 to 0 makes the dialog a busy indicator until the reply's total size is
        // known.
        progress.emplace(QStringLiteral("Setup-Programm wird heruntergeladen..."), QString(), 0, 0,
                         dialogParent_.data());
        progress->setWindowModality(Qt::ApplicationModal);
        // With no cancel button and a minimum duration of 0, the dialog shows at once and cannot
        // be dismissed by the user.
        progress->setCancelButton(nullptr);
        progress->setMinimumDuration(0);
        progress->setValue(0);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &*progress,
                         [&progress](qint64 received, qint64 total) {
                             // A total is known only when the server sends a length. Counting in
                             // KiB keeps the values inside int: a 3 GiB file gives a maximum of
                             // 3,145,728.
                             if (total > 0) {
                                 progress->setMaximum(static_cast<int>(total / 1024));
                                 progress->setValue(static_cast<int>(received / 1024));
                             }
                         });
    }

    // Once take refuses a piece, taken stays false and later pieces are dropped unread.
    bool taken = true;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (taken && !take(reply->readAll())) {
            taken = false;
            reply->abort();
        }
    });
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // exec runs only while the reply is unfinished, because a quit connected after the finished
    // signal was sent would never be called.
    if (!reply->isFinished()) {
        // User input is held back while waiting, so nothing else in the program can be clicked
        // during the transfer.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Bytes can still be buffered after finished when no readyRead delivered them; they get the
    // same size check as every other piece.
    if (taken && reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0) {
        taken = take(reply->readAll());
    }

    FetchResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A refusal is checked first because abort also sets a cancellation error on the reply, which
    // would otherwise be reported in place of the refusal text.
    if (!taken) {
        result.error = takeError;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString().toStdString();
    } else if (status != 200) {
        result.error = "Der Server antwortete mit dem Status " + std::to_string(status) + ".";
    }
    // The handlers above refer to this frame, which is about to end.
    reply->disconnect();
    // The reply is deleted once control returns to an event loop, after its handlers were
    // disconnected.
    reply->deleteLater();
    return result;
}

}  // namespace tq
