-- The registers kept while the office works, after the document is signed: the breaches as they
-- are discovered (art. 33(5)) and the requests of data subjects (art. 12(3)). The program writes
-- them from its "Registro violazioni" window, never through the questionnaire; a Q.LYT made before
-- them gets the same tables from the program the first time the window opens.
-- Times are local, "AAAA-MM-GG HH:MM"; dates "AAAA-MM-GG". The deadlines and the printed texts
-- (NOTIFICA, COMUNICAZIONE, STATO) are written by the program with each change.
CREATE TABLE REGISTRO_VIOLAZIONI (
  ID              INTEGER PRIMARY KEY,
  SCOPERTA        TEXT NOT NULL,
  TERMINE         TEXT NOT NULL,
  DESCRIZIONE     TEXT COLLATE NOCASE,
  DATI_PERSONE    TEXT COLLATE NOCASE,
  CONSEGUENZE     TEXT COLLATE NOCASE,
  MISURE          TEXT COLLATE NOCASE,
  RISCHIO         INTEGER,
  RISCHIO_ELEVATO INTEGER,
  ESENZIONE       INTEGER,
  MOTIVAZIONE     TEXT COLLATE NOCASE,
  NOTIFICATA_IL   TEXT,
  COMUNICATA_IL   TEXT,
  NOTIFICA        TEXT COLLATE NOCASE,
  COMUNICAZIONE   TEXT COLLATE NOCASE,
  ORIGINE_ID      INTEGER
);

CREATE TABLE REGISTRO_RICHIESTE (
  ID              INTEGER PRIMARY KEY,
  RICEVUTA        TEXT NOT NULL,
  TERMINE         TEXT NOT NULL,
  RICHIEDENTE     TEXT COLLATE NOCASE,
  DIRITTO         TEXT COLLATE NOCASE,
  DESCRIZIONE     TEXT COLLATE NOCASE,
  PROROGA         INTEGER NOT NULL DEFAULT 0,
  MOTIVO_PROROGA  TEXT COLLATE NOCASE,
  RISPOSTA_IL     TEXT,
  ESITO           TEXT COLLATE NOCASE,
  STATO           TEXT COLLATE NOCASE
);

