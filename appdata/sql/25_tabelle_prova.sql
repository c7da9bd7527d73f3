-- Two table questions, answered in a grid, after question 4 and only when the office uses
-- computers (answer 302): the office's computers, then the staff who use them.
-- Each RISPOSTE row is a column of the grid: its caption is the field it shows.

CREATE TABLE SISTEMI_OPERATIVI (
  ID       INTEGER PRIMARY KEY,
  FAMIGLIA TEXT COLLATE NOCASE,
  NOME     TEXT COLLATE NOCASE
);
INSERT INTO SISTEMI_OPERATIVI (FAMIGLIA, NOME) VALUES
 ('Windows', 'Windows 10'), ('Windows', 'Windows 11'), ('Linux', 'Debian'), ('Linux', 'Ubuntu'),
 ('macOS', 'macOS'), ('Altro', 'Altro sistema');

CREATE TABLE POSTAZIONI (
  ID                INTEGER PRIMARY KEY,
  NOME_PC           TEXT COLLATE NOCASE,
  SISTEMA_OPERATIVO TEXT COLLATE NOCASE,
  ANTIVIRUS         BOOLEAN NOT NULL DEFAULT 0,
  NOTE              TEXT COLLATE NOCASE
);

CREATE TABLE PERSONALE_INCARICATO (
  ID         INTEGER PRIMARY KEY,
  NOMINATIVO TEXT COLLATE NOCASE,
  RUOLO      TEXT COLLATE NOCASE,
  PROFILO    TEXT COLLATE NOCASE
);

INSERT INTO ELENCHI (ELENCO, VALORE) VALUES
 ('RUOLO', 'Medico'), ('RUOLO', 'Infermiere'), ('RUOLO', 'Segreteria'), ('RUOLO', 'Collaboratore esterno');

INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Sezione, Testo_Domanda, Spiegazione_Domanda, Domanda_Back, Domanda_Next,
                     Formato_Domanda, Max_Risposte, Min_Risposte, DIPENDE_DA_RISPOSTA, CONDIZIONE, VALORE_CONDIZIONE,
                     file_layout, TESTO_DOMANDA_PDF, SELEZIONE_X_PDF)
VALUES
 (20, 4, 'Strumenti', 'Quali computer sono usati nello studio?',
  'Una riga per computer: scrivere il nome nella riga segnata con *, scegliere il sistema operativo dall''elenco e spuntare la casella se è installato un antivirus. Per togliere una riga selezionarla e premere Canc.',
  4, 21, 2, 0, 1, 302, 0, NULL, 'prova_postazioni.json', 'Computer dello studio',
  'SELECT NOME_PC, SISTEMA_OPERATIVO, ANTIVIRUS, NOTE FROM POSTAZIONI ORDER BY ID'),
 (21, 4, 'Strumenti', 'Quali persone usano i computer dello studio?',
  'Una riga per persona incaricata del trattamento, con il suo ruolo e il livello di accesso ai dati.',
  20, 5, 2, 0, 1, 302, 0, NULL, 'prova_incaricati.json', 'Persone incaricate',
  'SELECT NOMINATIVO, RUOLO, PROFILO FROM PERSONALE_INCARICATO ORDER BY ID');

UPDATE DOMANDE SET Domanda_Next = 20 WHERE DOMANDA_ID = 4;
UPDATE DOMANDE SET Domanda_Back = 21 WHERE DOMANDA_ID = 5;

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, OBBLIGATORIA, Origine_dati, FORMATO, WIDHT_PDF,
                      TESTO_RISPOSTE_PDF)
VALUES
 (2001, 20, 2, 'NOME_PC', 1, NULL, 1, 120, 'Computer'),
 (2002, 20, 2, 'SISTEMA_OPERATIVO', 1, 'SELECT FAMIGLIA, NOME FROM SISTEMI_OPERATIVI ORDER BY ID', 1, 120, 'Sistema operativo'),
 (2003, 20, 1, 'ANTIVIRUS', 0, NULL, 1, 60, 'Antivirus'),
 (2004, 20, 2, 'NOTE', 0, NULL, 1, 200, 'Note'),
 (2101, 21, 2, 'NOMINATIVO', 1, NULL, 1, 180, 'Nominativo'),
 (2102, 21, 2, 'RUOLO', 1, 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''RUOLO'' ORDER BY ID', 1, 140, 'Ruolo'),
 (2103, 21, 2, 'PROFILO', 0, NULL, 1, 180, 'Livello di accesso');
