-- Tables that the table questions edit in their grids, the tables the action scripts compute,
-- the value lists behind the drop-down answers and the general variables that the texts and
-- defaults name. Loaded after the schema and the general variables, before the questions.

-- The record of processing activities, one row per activity. The rows come from the ticked
-- boxes of the question on the activities (CODICE names the box; rows typed in the grid have
-- none) and are completed in two grids. Unticking a box only switches its row off (ATTIVO = 0),
-- so that what was typed for it comes back when the box is ticked again.
CREATE TABLE TRATTAMENTI (
  ID             INTEGER PRIMARY KEY,
  CODICE         TEXT COLLATE NOCASE,
  DESCRIZIONE    TEXT COLLATE NOCASE,
  FINALITA       TEXT COLLATE NOCASE,
  BASE_GIURIDICA TEXT COLLATE NOCASE,
  INTERESSATI    TEXT COLLATE NOCASE,
  CATEGORIE      TEXT COLLATE NOCASE,
  DESTINATARI    TEXT COLLATE NOCASE,
  TRASFERIMENTI  TEXT COLLATE NOCASE,
  CONSERVAZIONE  TEXT COLLATE NOCASE,
  STRUMENTI      TEXT COLLATE NOCASE,
  ATTIVO         BOOLEAN NOT NULL DEFAULT 1
);

-- Persons authorised to process data under the holder's authority.
CREATE TABLE INCARICATI (
  ID                     INTEGER PRIMARY KEY,
  NOMINATIVO             TEXT COLLATE NOCASE,
  MANSIONE               TEXT COLLATE NOCASE,
  AMBITO                 TEXT COLLATE NOCASE,
  AUTORIZZAZIONE_SCRITTA BOOLEAN NOT NULL DEFAULT 0,
  ACCESSO_PC             BOOLEAN NOT NULL DEFAULT 0
);

-- One row per computer; the number of rows follows the answer on how many computers there are.
CREATE TABLE COMPUTER (
  ID                INTEGER PRIMARY KEY,
  NOME_PC           TEXT COLLATE NOCASE,
  COLLOCAZIONE      TEXT COLLATE NOCASE,
  SISTEMA_OPERATIVO TEXT COLLATE NOCASE,
  UTILIZZATORI      TEXT COLLATE NOCASE,
  PORTATILE         BOOLEAN NOT NULL DEFAULT 0,
  CIFRATO           BOOLEAN NOT NULL DEFAULT 0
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

-- Processors: firms that process data on the office's behalf. The boxes of the question on
-- processors add their rows (CODICE = the box's code, the name still to be typed) or switch them
-- on and off as the rows of the record; rows typed in the grid have no CODICE.
CREATE TABLE RESPONSABILI (
  ID            INTEGER PRIMARY KEY,
  CODICE        TEXT COLLATE NOCASE,
  SOGGETTO      TEXT COLLATE NOCASE,
  ATTIVITA      TEXT COLLATE NOCASE,
  SEDE          TEXT COLLATE NOCASE,
  ATTO_ART28    BOOLEAN NOT NULL DEFAULT 0,
  VERIFICATO    BOOLEAN NOT NULL DEFAULT 0,
  ATTIVO        BOOLEAN NOT NULL DEFAULT 1
);

-- The risk assessment: one row per threat, each rated by the question DOMANDA_ID. The action
-- scripts copy likelihood and impact from its answers and compute PUNTEGGIO (their product),
-- LIVELLO (from LIVELLI_RISCHIO) and MISURE (from MISURE_RISCHIO and the answers given). A
-- threat whose question is off the path scores 0 and reads "Non pertinente". INTERVENTI is
-- typed in the review grid.
CREATE TABLE RISCHI (
  ID          INTEGER PRIMARY KEY,
  CODICE      TEXT COLLATE NOCASE,
  NUMERO      INTEGER,
  DOMANDA_ID  INTEGER,
  MINACCIA    TEXT COLLATE NOCASE,
  PROBABILITA INTEGER,
  IMPATTO     INTEGER,
  PUNTEGGIO   INTEGER NOT NULL DEFAULT 0,
  LIVELLO     TEXT COLLATE NOCASE DEFAULT 'Non valutato',
  MISURE      TEXT COLLATE NOCASE,
  INTERVENTI  TEXT COLLATE NOCASE
);
INSERT INTO RISCHI (ID, CODICE, NUMERO, DOMANDA_ID, MINACCIA) VALUES
 (1, 'ACCESSI', 1, 31, 'Accesso non autorizzato ai dati nei computer'),
 (2, 'MALWARE', 2, 32, 'Programmi dannosi e ransomware'),
 (3, 'PERDITA', 3, 33, 'Perdita di dati per guasto o errore'),
 (4, 'FURTO', 4, 34, 'Furto o smarrimento di computer e supporti'),
 (5, 'INVIO', 5, 35, 'Dati inviati al destinatario sbagliato o su canali non protetti'),
 (6, 'ESTRANEI', 6, 36, 'Accesso di estranei ai locali e ai documenti'),
 (7, 'CARTA', 7, 37, 'Danni agli archivi cartacei (incendio, acqua)'),
 (8, 'FORNITORI', 8, 38, 'Violazione presso un fornitore che tratta i dati');

-- Levels by score (likelihood x impact, 1..16). One place for the thresholds: the scripts and
-- the document read them here. Colours are RGB 0..255, for the cells of the risk matrix.
CREATE TABLE LIVELLI_RISCHIO (
  ID      INTEGER PRIMARY KEY,
  MINIMO  INTEGER NOT NULL,
  MASSIMO INTEGER NOT NULL,
  LIVELLO TEXT COLLATE NOCASE,
  ROSSO   INTEGER NOT NULL,
  VERDE   INTEGER NOT NULL,
  BLU     INTEGER NOT NULL
);
INSERT INTO LIVELLI_RISCHIO (ID, MINIMO, MASSIMO, LIVELLO, ROSSO, VERDE, BLU) VALUES
 (1, 1, 3, 'Basso', 146, 208, 80),
 (2, 4, 6, 'Medio', 255, 217, 102),
 (3, 7, 9, 'Alto', 244, 156, 66),
 (4, 10, 16, 'Molto alto', 224, 82, 72);

-- Which answers are measures against which threat, and how the risk table names them. An
-- answer counts when it is selected and its question is on the path.
CREATE TABLE MISURE_RISCHIO (
  ID          INTEGER PRIMARY KEY,
  CODICE      TEXT COLLATE NOCASE,
  RISPOSTA_ID INTEGER NOT NULL,
  MISURA      TEXT COLLATE NOCASE
);
INSERT INTO MISURE_RISCHIO (CODICE, RISPOSTA_ID, MISURA) VALUES
 ('ACCESSI', 1701, 'credenziali personali'),
 ('ACCESSI', 1704, 'password robuste'),
 ('ACCESSI', 1705, 'secondo fattore'),
 ('ACCESSI', 1706, 'blocco dello schermo'),
 ('ACCESSI', 1707, 'disattivazione alla cessazione'),
 ('ACCESSI', 1401, 'istruzioni scritte'),
 ('MALWARE', 1801, 'aggiornamenti automatici'),
 ('MALWARE', 1802, 'aggiornamenti mensili'),
 ('MALWARE', 1804, 'antivirus'),
 ('MALWARE', 1805, 'firewall'),
 ('MALWARE', 1806, 'rete ospiti separata'),
 ('MALWARE', 2005, 'copia scollegata'),
 ('MALWARE', 1402, 'istruzioni su posta e allegati'),
 ('PERDITA', 2001, 'copia giornaliera'),
 ('PERDITA', 2002, 'copia settimanale'),
 ('PERDITA', 2005, 'copia fuori sede o scollegata'),
 ('PERDITA', 2102, 'prova di ripristino eseguita'),
 ('FURTO', 1901, 'dischi cifrati'),
 ('FURTO', 1902, 'copie e supporti cifrati'),
 ('FURTO', 2801, 'porta blindata o allarme'),
 ('FURTO', 1706, 'blocco dello schermo'),
 ('INVIO', 2501, 'allegati protetti'),
 ('INVIO', 2502, 'messaggi senza dati sanitari'),
 ('INVIO', 2503, 'invio su richiesta del paziente'),
 ('INVIO', 2504, 'consegna in busta chiusa o su delega'),
 ('INVIO', 2505, 'riconoscimento al telefono'),
 ('INVIO', 1903, 'connessioni cifrate'),
 ('INVIO', 2602, 'piattaforma di televisita dedicata'),
 ('ESTRANEI', 2701, 'armadi chiusi a chiave'),
 ('ESTRANEI', 2702, 'archivio in locale chiuso'),
 ('ESTRANEI', 2703, 'cartelle mai incustodite'),
 ('ESTRANEI', 2801, 'porta blindata o allarme'),
 ('ESTRANEI', 2802, 'sala d''attesa separata'),
 ('ESTRANEI', 2803, 'schermi non visibili al pubblico'),
 ('ESTRANEI', 2805, 'estranei mai soli nei locali'),
 ('CARTA', 2804, 'estintori e rilevatori di fumo'),
 ('CARTA', 2702, 'archivio in locale chiuso'),
 ('CARTA', 2704, 'distruzione sicura dei documenti'),
 ('FORNITORI', 2301, 'accesso remoto solo su richiesta'),
 ('FORNITORI', 2302, 'credenziali personali dell''assistenza'),
 ('FORNITORI', 2303, 'accordo con la software house'),
 ('FORNITORI', 2402, 'servizi cloud nell''UE');

-- Value lists: the drop-down answers read them in ID order. The ratings of likelihood and
-- impact begin with their number, which the scripts and the limits read.
INSERT INTO ELENCHI (ID, ELENCO, VALORE) VALUES
 (1001, 'QUALIFICA', 'Medico chirurgo'),
 (1002, 'QUALIFICA', 'Medico odontoiatra'),
 (1003, 'QUALIFICA', 'Medico di medicina generale'),
 (1004, 'QUALIFICA', 'Pediatra di libera scelta'),
 (1005, 'QUALIFICA', 'Medico specialista'),
 (1006, 'QUALIFICA', 'Legale rappresentante della società'),
 (1007, 'QUALIFICA', 'Altra qualifica'),

 (1101, 'BASI_GIURIDICHE', 'Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h), e par. 3'),
 (1102, 'BASI_GIURIDICHE', 'Obbligo di legge: art. 6, par. 1, lett. c); art. 9, par. 2, lett. h)'),
 (1103, 'BASI_GIURIDICHE', 'Obbligo di legge: art. 6, par. 1, lett. c)'),
 (1104, 'BASI_GIURIDICHE', 'Contratto: art. 6, par. 1, lett. b)'),
 (1105, 'BASI_GIURIDICHE', 'Lavoro: art. 6, par. 1, lett. b) e c); art. 9, par. 2, lett. b)'),
 (1106, 'BASI_GIURIDICHE', 'Consenso: art. 6, par. 1, lett. a); art. 9, par. 2, lett. a)'),
 (1107, 'BASI_GIURIDICHE', 'Legittimo interesse: art. 6, par. 1, lett. f)'),

 (1201, 'INTERESSATI', 'Pazienti'),
 (1202, 'INTERESSATI', 'Pazienti, anche minori, e chi ne ha la responsabilità'),
 (1203, 'INTERESSATI', 'Pazienti e loro familiari'),
 (1204, 'INTERESSATI', 'Dipendenti e collaboratori'),
 (1205, 'INTERESSATI', 'Fornitori'),

 (1301, 'CATEGORIE_DATI', 'Anagrafici e di contatto'),
 (1302, 'CATEGORIE_DATI', 'Anagrafici, di contatto e relativi alla salute'),
 (1303, 'CATEGORIE_DATI', 'Anagrafici, relativi alla salute e genetici'),
 (1304, 'CATEGORIE_DATI', 'Anagrafici, contabili e fiscali'),
 (1305, 'CATEGORIE_DATI', 'Del personale, anche relativi alla salute'),

 (1401, 'TRASFERIMENTI', 'Nessuno'),
 (1402, 'TRASFERIMENTI', 'Paese con decisione di adeguatezza (art. 45)'),
 (1403, 'TRASFERIMENTI', 'Clausole contrattuali tipo (art. 46)'),

 (1501, 'CONSERVAZIONE', '10 anni dall''ultima prestazione'),
 (1502, 'CONSERVAZIONE', '10 anni (obblighi fiscali e contabili)'),
 (1503, 'CONSERVAZIONE', 'Un anno dall''appuntamento'),
 (1504, 'CONSERVAZIONE', 'Durata del rapporto e 10 anni dopo la fine'),
 (1505, 'CONSERVAZIONE', '10 anni dall''ultima prestazione, come la cartella; il fascicolo lo conserva la Regione'),

 (1601, 'STRUMENTI', 'Solo carta'),
 (1602, 'STRUMENTI', 'Solo computer'),
 (1603, 'STRUMENTI', 'Carta e computer'),

 (1701, 'MANSIONI', 'Medico'),
 (1702, 'MANSIONI', 'Odontoiatra'),
 (1703, 'MANSIONI', 'Infermiere'),
 (1704, 'MANSIONI', 'Igienista dentale'),
 (1705, 'MANSIONI', 'Assistente di studio'),
 (1706, 'MANSIONI', 'Segreteria'),
 (1707, 'MANSIONI', 'Amministrazione'),
 (1708, 'MANSIONI', 'Altra mansione'),

 (1801, 'AMBITI', 'Tutti i trattamenti'),
 (1802, 'AMBITI', 'Cartelle cliniche e referti'),
 (1803, 'AMBITI', 'Appuntamenti e accettazione'),
 (1804, 'AMBITI', 'Fatturazione e contabilità'),
 (1805, 'AMBITI', 'Solo consultazione'),

 (1901, 'SISTEMI_OPERATIVI', 'Windows'),
 (1902, 'SISTEMI_OPERATIVI', 'macOS'),
 (1903, 'SISTEMI_OPERATIVI', 'Linux'),
 (1904, 'SISTEMI_OPERATIVI', 'Altro sistema'),

 (2101, 'ATTIVITA_RESPONSABILI', 'Software house del programma gestionale'),
 (2102, 'ATTIVITA_RESPONSABILI', 'Assistenza informatica'),
 (2103, 'ATTIVITA_RESPONSABILI', 'Servizio cloud o copie in rete'),
 (2104, 'ATTIVITA_RESPONSABILI', 'Elaborazione delle paghe'),
 (2105, 'ATTIVITA_RESPONSABILI', 'Archiviazione o distruzione di documenti'),
 (2106, 'ATTIVITA_RESPONSABILI', 'Piattaforma di televisita'),
 (2107, 'ATTIVITA_RESPONSABILI', 'Altra attività'),

 (2201, 'SEDI', 'Italia'),
 (2202, 'SEDI', 'Altro paese dell''Unione europea'),
 (2203, 'SEDI', 'Fuori dall''UE, con garanzie (artt. 45-46)'),

 (2301, 'ESITO_PROVA', 'Da eseguire'),
 (2302, 'ESITO_PROVA', 'Riuscita'),
 (2303, 'ESITO_PROVA', 'Riuscita in parte'),
 (2304, 'ESITO_PROVA', 'Non riuscita'),

 (2401, 'PROBABILITA', '1 - Improbabile'),
 (2402, 'PROBABILITA', '2 - Poco probabile'),
 (2403, 'PROBABILITA', '3 - Probabile'),
 (2404, 'PROBABILITA', '4 - Quasi certo'),

 (2501, 'IMPATTO', '1 - Limitato'),
 (2502, 'IMPATTO', '2 - Significativo'),
 (2503, 'IMPATTO', '3 - Grave'),
 (2504, 'IMPATTO', '4 - Gravissimo');

-- This questionnaire's version: the document's file name and the executed marker follow it.
UPDATE VARIABILI_GENERALI SET VALORE = '20261213' WHERE NOME = 'VERSIONE_QUESTIONARIO';

-- Values named by the questions' explanations ({NAME}) and by answer defaults. LIVELLO_RISCHIO
-- and TRATTAMENTI_CON_COMPUTER are rewritten by the action scripts, so that later questions
-- can show them.
INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES
  ('NORMA_RIFERIMENTO', 'Regolamento (UE) 2016/679 (GDPR)'),
  ('PROVE_RIPRISTINO_ANNO', '2'),
  ('SCADENZA_REVISIONE_DPS', '{DATA+12M}'),
  ('LIVELLO_RISCHIO', 'non ancora calcolato'),
  ('TRATTAMENTI_CON_COMPUTER', ''),
  ('MOTIVO_NO_DPIA', 'dati dei soli pazienti dello studio, non su larga scala, senza monitoraggio'),
  ('MOTIVO_NO_DPO', 'singolo professionista sanitario che non tratta dati su larga scala'),
  ('PDF_TITOLO', 'Documento sulla protezione dei dati personali'),
  ('PDF_SOGGETTO', 'Registro dei trattamenti, misure di sicurezza e valutazione dei rischi (Regolamento UE 2016/679)'),
  ('PDF_AUTORE', '101');
