#pragma once

// What the arguments ask of the program, read before any library is loaded: the program as
// started hands the command line and the window to two programs of their own beside it, so
// that a document made from a script never loads the window's libraries. Plain C++ on
// purpose: the program that decides links nothing else.

// The arguments ask for the document (--pdf in any form, or one of the options that only go
// with it): no window is to be opened.
bool Chiede_Documento(int argc, char* argv[]);

// The arguments ask for an answers file (--risposte, --esporta-risposte): no window either.
bool Chiede_Risposte(int argc, char* argv[]);

// Either of the two: the command line's program answers, with its usage error when wrong.
bool Chiede_Riga_Comando(int argc, char* argv[]);
