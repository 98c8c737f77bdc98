#include "ui/widgets/WebBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Prompter.h"
#include "ui/widgets/QtText.h"

namespace {

constexpr const char* kNoBrowser = "Es wurde kein Programm zum Anzeigen von Webseiten gefunden.";

TBrowserOpener& Opener() {
  static TBrowserOpener opener;
  return opener;
}

std::string Shown(const QUrl& url) { return FromQ(url.isLocalFile() ? url.toLocalFile() : url.toString()); }

// xdg-open's exit codes say why it failed; other programs only that they did.
std::string FailureReason(int code) {
  switch (code) {
    case 2: return "Die Datei wurde nicht gefunden.";
    case 3: return kNoBrowser;
    default: return "Das Programm zum Anzeigen von Webseiten meldet einen Fehler (Code " + std::to_string(code) + ").";
  }
}

QString ForwardingPageName(const QString& fragment) {
  QString name = QStringLiteral("sprung-");
  for (const QChar c : fragment) name += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar('_');
  return name + QStringLiteral(".html");
}

}  // namespace

QUrl ForwardingUrl(const QUrl& url) {
  if (!url.isLocalFile() || !url.hasFragment()) return url;
  // Private to the user: another user's page of the same name is not ours to reuse.
  QDir dir(QDir::temp().filePath(QStringLiteral("orvelin-%1").arg(getuid())));
  if (!dir.exists() && !QDir().mkpath(dir.path())) return url;
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QString target = url.toString(QUrl::FullyEncoded).toHtmlEscaped();
  const QByteArray page = QStringLiteral(
                              "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                              "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n<title>Weiter</title>\n"
                              "<script>location.replace(\"%1\");</script>\n</head>\n<body>\n"
                              "<p><a href=\"%1\">Weiter</a></p>\n</body>\n</html>\n")
                              .arg(target)
                              .toUtf8();
  QFile file(dir.filePath(ForwardingPageName(url.fragment())));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page) != page.size()) return url;
  return QUrl::fromLocalFile(file.fileName());
}

namespace {

void StartBrowser(const QUrl& asked) {
  // The desktop's opener drops the section of a file address.
  const QUrl url = ForwardingUrl(asked);
  const std::vector<std::string> argv = BrowserCommand(FromQ(url.toString(QUrl::FullyEncoded)));
  if (argv.empty()) throw EInOutError(kNoBrowser);
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(ToQ(argv.front()));
  QStringList args;
  for (std::size_t i = 1; i < argv.size(); ++i) args << ToQ(argv[i]);
  process->setArguments(args);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start();
  if (!process->waitForStarted()) {
    process->deleteLater();
    throw EInOutError("Der Browser \"" + argv.front() + "\" konnte nicht gestartet werden, um \"" + Shown(asked) +
                      "\" anzuzeigen.");
  }
  // The opener may hand the page on and end, or be the browser itself and
  // run on; only an end with a failure is news for the user.
  const std::string shown = Shown(asked);
  QObject::connect(process, &QProcess::finished, process, [process, shown](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status == QProcess::NormalExit && code == 0) return;
    Prompter().Ask(PromptKind::Warning,
                   "\"" + shown + "\" konnte nicht im Browser angezeigt werden. " +
                       FailureReason(status == QProcess::NormalExit ? code : -1),
                   PromptButtons::Ok);
  });
}

}  // namespace

bool BrowserHandlerExists() { return Opener() || BrowserAvailable(); }

void OpenInBrowser(const QUrl& url) {
  if (!Opener()) return StartBrowser(url);
  if (!Opener()(url)) throw EInOutError("\"" + Shown(url) + "\" konnte nicht im Browser angezeigt werden.");
}

void SetBrowserOpener(TBrowserOpener opener) { Opener() = std::move(opener); }
