/*
 * Makes a temporary directory the current one for the object's lifetime, then returns to the
 * directory that was current before.
 */
#include "TestDirectory.h"

#include <QDir>
#include <QFile>

TestDirectory::TestDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TestDirectory::~TestDirectory()
{
    QDir::setCurrent(m_previous);
}

void TestDirectory::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TestDirectory::read(const QString& name) const
{
    QFile file(filePath(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
