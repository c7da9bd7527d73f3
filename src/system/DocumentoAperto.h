#pragma once

#include <QString>

// Whether another program of this user has a file in hand: it holds the file open,
// or names it on its command line (viewers that read the file and close it still
// show it). The file is the same whatever name reaches it (device and inode are
// compared). This process is not counted. Where running programs cannot be listed
// (no /proc), the answer is false. Never shows a message.
bool File_Aperto(const QString& percorso);
