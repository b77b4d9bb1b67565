#pragma once

#include <QFile>

#include <memory>
#include <string>

// The file at path (UTF-8) opened for reading when it is a regular file: nothing for a
// missing or unreadable one, a folder, a pipe or a device. The open itself never waits for a
// writer (a pipe named as the picture), and the type is checked on what was opened.
std::unique_ptr<QFile> OpenPictureFile(const std::string& path);
