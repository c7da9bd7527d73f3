-- The questionnaire database. Text columns compare without regard to case;
-- Yes/No columns are BOOLEAN holding 0 or 1.

CREATE TABLE DOMANDE (
  DOMANDA_ID              INTEGER PRIMARY KEY,
  NUMERO                  INTEGER,
  Sezione                 TEXT COLLATE NOCASE,
  Testo_Domanda           TEXT COLLATE NOCASE,
  Spiegazione_Domanda     TEXT COLLATE NOCASE,
  Domanda_Back            INTEGER DEFAULT 0,
  Domanda_Next            INTEGER DEFAULT -1,
  DOMANDA_SELEZIONATA     BOOLEAN NOT NULL DEFAULT 0,
  Formato_Domanda         INTEGER DEFAULT 0,
  Max_Risposte            INTEGER DEFAULT 0,
  Min_Risposte            INTEGER DEFAULT 0,
  DIPENDE_DA_RISPOSTA     INTEGER DEFAULT 0,
  CONDIZIONE              INTEGER DEFAULT 0,
  VALORE_CONDIZIONE       TEXT COLLATE NOCASE,
  file_layout             TEXT COLLATE NOCASE,
  DOMANDA_CHE_MI_RESETTA  INTEGER DEFAULT 0,
  RISPOSTA_CHE_MI_RESETTA INTEGER DEFAULT 0,
  TESTO_DOMANDA_PDF       TEXT COLLATE NOCASE,
  SELEZIONE_X_PDF         TEXT COLLATE NOCASE
);

CREATE TABLE RISPOSTE (
  RISPOSTA_ID                          INTEGER PRIMARY KEY,
  DOMANDA_ID                           INTEGER NOT NULL,
  TIPO                                 INTEGER NOT NULL,
  CAPTION_RISPOSTA                     TEXT COLLATE NOCASE,
  RISPOSTA_SELEZIONATA                 BOOLEAN NOT NULL DEFAULT 0,
  TESTO_RISPOSTA                       TEXT COLLATE NOCASE,
  Prevede_Input                        BOOLEAN NOT NULL DEFAULT 0,
  OBBLIGATORIA                         BOOLEAN NOT NULL DEFAULT 0,
  Origine_dati                         TEXT COLLATE NOCASE,
  RISPOSTA_HELP                        TEXT COLLATE NOCASE,
  RISPOSTA_WARNING                     TEXT COLLATE NOCASE,
  FORMATO                              INTEGER DEFAULT 1,
  WIDHT_EXE                            INTEGER DEFAULT 0,
  VALORE_DEFAULT                       TEXT COLLATE NOCASE,
  Valore_Minimo                        TEXT COLLATE NOCASE,
  Valore_Massimo                       TEXT COLLATE NOCASE,
  VAI_A_DOMANDA                        INTEGER DEFAULT 0,
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA    TEXT COLLATE NOCASE,
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA   TEXT COLLATE NOCASE,
  WIDHT_PDF                            INTEGER DEFAULT 0,
  TESTO_RISPOSTE_PDF                   TEXT COLLATE NOCASE
);
CREATE INDEX RISPOSTE_DOMANDA ON RISPOSTE (DOMANDA_ID);

CREATE TABLE VARIABILI_GENERALI (
  NOME   TEXT COLLATE NOCASE PRIMARY KEY,
  VALORE TEXT COLLATE NOCASE
);

CREATE TABLE INVENTORY (
  SEZIONE    TEXT COLLATE NOCASE,
  INDICATORE TEXT COLLATE NOCASE,
  VALORE     TEXT COLLATE NOCASE
);

CREATE TABLE INVENTORY_DEF (
  ID          INTEGER PRIMARY KEY,
  SEZIONE     TEXT COLLATE NOCASE,
  INDICATORE  TEXT COLLATE NOCASE,
  DES_SEZIONE TEXT COLLATE NOCASE,
  DES_VALORE  TEXT COLLATE NOCASE
);

CREATE TABLE ESPORTAZIONE (
  ID              INTEGER PRIMARY KEY,
  TABELLA         TEXT COLLATE NOCASE,
  SELEZIONE_CAMPI TEXT COLLATE NOCASE
);

-- Answers whose typed text stays out of the profile: free texts that may describe patients.
CREATE TABLE ESPORTAZIONE_ESCLUSE (
  RISPOSTA_ID INTEGER PRIMARY KEY
);

CREATE TABLE pdf_pagine (
  ID_PAGINA_PDF        INTEGER PRIMARY KEY,
  ordine               INTEGER,
  dipende_da_domanda   INTEGER DEFAULT 0,
  dipende_da_risposta  INTEGER DEFAULT 0,
  domanda_selezionata  BOOLEAN NOT NULL DEFAULT 0,
  risposta_selezionata BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE pdf_dati (
  ID                   INTEGER PRIMARY KEY,
  id_pagina_pdf        INTEGER NOT NULL,
  ordine               INTEGER,
  testo                TEXT COLLATE NOCASE,
  nome_font            TEXT COLLATE NOCASE,
  dim_font             INTEGER,
  Centrato             BOOLEAN DEFAULT 0,
  nome_font2           TEXT COLLATE NOCASE,
  dim_font2            INTEGER,
  Centrato2            BOOLEAN DEFAULT 0,
  "top"                INTEGER,
  "left"               INTEGER,
  Width                REAL,
  Height               REAL,
  Tipo                 INTEGER,
  DIPENDE_DA_DOMANDA   INTEGER DEFAULT 0,
  DIPENDE_DA_RISPOSTA  INTEGER DEFAULT 0,
  DOMANDA_SELEZIONATA  BOOLEAN DEFAULT 0,
  RISPOSTA_SELEZIONATA BOOLEAN DEFAULT 0,
  con_successivo       BOOLEAN DEFAULT 0,
  voce_indice          TEXT,
  livello_indice       INTEGER DEFAULT 1
);
CREATE INDEX pdf_dati_pagina ON pdf_dati (id_pagina_pdf, ordine);

-- Value lists behind the drop-down answers.
CREATE TABLE ELENCHI (
  ID        INTEGER PRIMARY KEY,
  ELENCO    TEXT COLLATE NOCASE,
  VALORE    TEXT COLLATE NOCASE
);
