-- Tables that the table questions edit in their grids, the value lists behind the drop-down
-- answers and the general variables that the questionnaire's texts and defaults name.
-- Loaded after the schema and the general variables, before the questions.

-- Processing operations of the office. The rows come from the ticked check boxes of the question
-- on the operations (CODICE names the box; rows typed in the grid have none) and are then
-- completed in the grid. Unticking a box only switches its row off (ATTIVO = 0), so that what was
-- typed for it comes back when the box is ticked again.
CREATE TABLE TRATTAMENTI (
  ID          INTEGER PRIMARY KEY,
  CODICE      TEXT COLLATE NOCASE,
  DESCRIZIONE TEXT COLLATE NOCASE,
  FINALITA    TEXT COLLATE NOCASE,
  CATEGORIE   TEXT COLLATE NOCASE,
  STRUMENTI   TEXT COLLATE NOCASE,
  SANITARI    BOOLEAN NOT NULL DEFAULT 0,
  ATTIVO      BOOLEAN NOT NULL DEFAULT 1
);

-- People who process data in the office (incaricati).
CREATE TABLE INCARICATI (
  ID             INTEGER PRIMARY KEY,
  NOMINATIVO     TEXT COLLATE NOCASE,
  MANSIONE       TEXT COLLATE NOCASE,
  AMBITO         TEXT COLLATE NOCASE,
  ACCESSO_PC     BOOLEAN NOT NULL DEFAULT 0,
  NOMINA_SCRITTA BOOLEAN NOT NULL DEFAULT 0
);

-- One row per computer; the number of rows follows the answer on how many computers there are.
CREATE TABLE COMPUTER (
  ID                INTEGER PRIMARY KEY,
  NOME_PC           TEXT COLLATE NOCASE,
  COLLOCAZIONE      TEXT COLLATE NOCASE,
  SISTEMA_OPERATIVO TEXT COLLATE NOCASE,
  UTILIZZATORI      TEXT COLLATE NOCASE,
  DATI_SANITARI     BOOLEAN NOT NULL DEFAULT 0,
  IN_RETE           BOOLEAN NOT NULL DEFAULT 0
);

-- Planned restore tests of the year: rows 1..n follow the number of tests; dates and outcomes are
-- typed in the grid or by hand on the printed document.
CREATE TABLE PROVE_RIPRISTINO (
  ID           INTEGER PRIMARY KEY,
  NUMERO_PROVA INTEGER NOT NULL,
  DESCRIZIONE  TEXT COLLATE NOCASE,
  PERIODO      TEXT COLLATE NOCASE,
  DATA_PROVA   TEXT COLLATE NOCASE,
  ESITO        TEXT COLLATE NOCASE
);

-- Processing entrusted to outside firms.
CREATE TABLE AFFIDAMENTI (
  ID                   INTEGER PRIMARY KEY,
  SOGGETTO             TEXT COLLATE NOCASE,
  ATTIVITA             TEXT COLLATE NOCASE,
  DATI_AFFIDATI        TEXT COLLATE NOCASE,
  RESPONSABILE_ESTERNO BOOLEAN NOT NULL DEFAULT 0,
  GARANZIE_SCRITTE     BOOLEAN NOT NULL DEFAULT 0
);

-- Value lists: the drop-down answers read them in ID order.
INSERT INTO ELENCHI (ID, ELENCO, VALORE) VALUES
 (1001, 'QUALIFICA', 'Medico chirurgo'),
 (1002, 'QUALIFICA', 'Medico odontoiatra'),
 (1003, 'QUALIFICA', 'Medico pediatra'),
 (1004, 'QUALIFICA', 'Medico specialista'),
 (1005, 'QUALIFICA', 'Legale rappresentante della società'),
 (1006, 'QUALIFICA', 'Altra qualifica'),

 (1101, 'SICUREZZA_SEGUITA', 'Il titolare in persona'),
 (1102, 'SICUREZZA_SEGUITA', 'Un responsabile designato dal titolare'),

 (1201, 'CATEGORIE_DATI', 'Dati anagrafici e di contatto'),
 (1202, 'CATEGORIE_DATI', 'Dati sanitari e anagrafici'),
 (1203, 'CATEGORIE_DATI', 'Dati sanitari, genetici e anagrafici'),
 (1204, 'CATEGORIE_DATI', 'Dati contabili e fiscali'),
 (1205, 'CATEGORIE_DATI', 'Dati del personale'),

 (1301, 'STRUMENTI', 'Solo carta'),
 (1302, 'STRUMENTI', 'Solo computer'),
 (1303, 'STRUMENTI', 'Carta e computer'),

 (1401, 'MANSIONI', 'Medico'),
 (1402, 'MANSIONI', 'Odontoiatra'),
 (1403, 'MANSIONI', 'Infermiere'),
 (1404, 'MANSIONI', 'Igienista dentale'),
 (1405, 'MANSIONI', 'Assistente di studio'),
 (1406, 'MANSIONI', 'Segreteria'),
 (1407, 'MANSIONI', 'Amministrazione'),
 (1408, 'MANSIONI', 'Altra mansione'),

 (1501, 'AMBITI', 'Tutti i trattamenti'),
 (1502, 'AMBITI', 'Dati sanitari dei pazienti'),
 (1503, 'AMBITI', 'Appuntamenti e accettazione'),
 (1504, 'AMBITI', 'Fatturazione e contabilità'),
 (1505, 'AMBITI', 'Solo consultazione'),

 (1601, 'SISTEMI_OPERATIVI', 'Windows'),
 (1602, 'SISTEMI_OPERATIVI', 'macOS'),
 (1603, 'SISTEMI_OPERATIVI', 'Linux'),
 (1604, 'SISTEMI_OPERATIVI', 'Altro sistema'),

 (1701, 'FREQ_ANTIVIRUS', 'Automatico, ogni giorno'),
 (1702, 'FREQ_ANTIVIRUS', 'Ogni settimana'),
 (1703, 'FREQ_ANTIVIRUS', 'Ogni mese'),
 (1704, 'FREQ_ANTIVIRUS', 'Ogni sei mesi'),

 (1801, 'MODALITA_FORMAZIONE', 'Incontro interno allo studio'),
 (1802, 'MODALITA_FORMAZIONE', 'Corso presso un ente esterno'),
 (1803, 'MODALITA_FORMAZIONE', 'Corso a distanza'),
 (1804, 'MODALITA_FORMAZIONE', 'Istruzioni scritte consegnate e firmate'),

 (1901, 'ATTIVITA_ESTERNE', 'Laboratorio di analisi'),
 (1902, 'ATTIVITA_ESTERNE', 'Laboratorio odontotecnico'),
 (1903, 'ATTIVITA_ESTERNE', 'Commercialista'),
 (1904, 'ATTIVITA_ESTERNE', 'Consulente del lavoro'),
 (1905, 'ATTIVITA_ESTERNE', 'Assistenza informatica'),
 (1906, 'ATTIVITA_ESTERNE', 'Copie di sicurezza in rete'),
 (1907, 'ATTIVITA_ESTERNE', 'Distruzione di documenti'),
 (1908, 'ATTIVITA_ESTERNE', 'Altra attività'),

 (2001, 'ESITO_PROVA', 'Da eseguire'),
 (2002, 'ESITO_PROVA', 'Riuscita'),
 (2003, 'ESITO_PROVA', 'Riuscita in parte'),
 (2004, 'ESITO_PROVA', 'Non riuscita');

-- Values named by the questions' explanations ({NAME}) and by answer defaults.
INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES
  ('NORMA_RIFERIMENTO', 'decreto legislativo 30 giugno 2003, n. 196'),
  ('MESI_CAMBIO_PASSWORD', '3'),
  ('LUNGHEZZA_MINIMA_PASSWORD', '8'),
  ('GIORNI_RIPRISTINO', '7'),
  ('PROVE_RIPRISTINO_ANNO', '2'),
  ('SCADENZA_REVISIONE_DPS', '31/03/2027');
