#include "ui/widgets/PersonMime.h"

#include <QCoreApplication>
#include <QMimeData>

std::unique_ptr<QMimeData> PersonMime(const std::vector<int>& ids) {
  auto data = std::make_unique<QMimeData>();
  QByteArray text;
  for (int id : ids) text += QByteArray::number(id) + '\n';
  data->setData(QString::fromLatin1(kPersonMimeType), text);
  data->setData(QString::fromLatin1(kPersonOriginMimeType), QByteArray::number(QCoreApplication::applicationPid()));
  return data;
}

std::vector<int> PersonIds(const QMimeData* data) {
  std::vector<int> ids;
  if (!data) return ids;
  for (const QByteArray& line : data->data(QString::fromLatin1(kPersonMimeType)).split('\n')) {
    bool ok = false;
    const int id = line.trimmed().toInt(&ok);
    if (ok && id > 0) ids.push_back(id);
  }
  return ids;
}

bool HasOwnPersons(const QMimeData* data) {
  return data && data->hasFormat(QString::fromLatin1(kPersonMimeType)) &&
         data->data(QString::fromLatin1(kPersonOriginMimeType)) ==
             QByteArray::number(QCoreApplication::applicationPid());
}
