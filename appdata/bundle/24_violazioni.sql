-- The register of personal data breaches (art. 33(5)), kept in the program and printed in
-- chapter 8 even when empty: question 50, asked right after the question on breaches of the
-- last twelve months. Its rows are typed in the grid; none is required.
CREATE TABLE VIOLAZIONI (
  ID             INTEGER PRIMARY KEY,
  DATA           TEXT COLLATE NOCASE,
  ORA            TEXT COLLATE NOCASE,
  DESCRIZIONE    TEXT COLLATE NOCASE,
  DATI_PERSONE   TEXT COLLATE NOCASE,
  CONSEGUENZE    TEXT COLLATE NOCASE,
  MISURE         TEXT COLLATE NOCASE,
  NOTIFICA       TEXT COLLATE NOCASE,
  COMUNICAZIONE  TEXT COLLATE NOCASE
);

INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Sezione, Testo_Domanda, Spiegazione_Domanda, Min_Risposte, Max_Risposte,
                     TESTO_DOMANDA_PDF) VALUES
 (50, 50, 'Violazioni dei dati personali', 'Registro delle violazioni dei dati personali.',
  'Una riga per ogni violazione, anche non notificata (art. 33, par. 5): quando è stata scoperta, che cosa è successo, quali dati e quante persone riguarda, le conseguenze probabili, i rimedi adottati, se è stata notificata al Garante e se gli interessati sono stati avvisati, o perché no. Se non ce ne sono state lasciare la tabella vuota.',
  0, 50, 'Violazioni annotate (art. 33, par. 5)');

-- In the chain right after question 45; the numbers shown are then counted again along the chain.
UPDATE DOMANDE SET Domanda_Back = 45, Domanda_Next = (SELECT Domanda_Next FROM DOMANDE WHERE DOMANDA_ID = 45)
  WHERE DOMANDA_ID = 50;
UPDATE DOMANDE SET Domanda_Back = 50 WHERE DOMANDA_ID = (SELECT Domanda_Next FROM DOMANDE WHERE DOMANDA_ID = 50);
UPDATE DOMANDE SET Domanda_Next = 50 WHERE DOMANDA_ID = 45;
WITH RECURSIVE catena(id, n) AS (
  SELECT 1, 1
  UNION ALL SELECT d.Domanda_Next, catena.n + 1 FROM DOMANDE d JOIN catena ON d.DOMANDA_ID = catena.id WHERE d.Domanda_Next > 0)
UPDATE DOMANDE SET NUMERO = (SELECT n FROM catena WHERE catena.id = DOMANDE.DOMANDA_ID)
  WHERE DOMANDA_ID IN (SELECT id FROM catena);
-- The printed register holds the breaches recorded in the program's register (27_registri.sql) with
-- their deadline, and the rows of this grid the holder has not recorded there yet, by discovery.
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'violazioni.json',
  SELEZIONE_X_PDF = 'SELECT DATA, ORA, DESCRIZIONE, DATI_PERSONE, CONSEGUENZE, MISURE, NOTIFICA, COMUNICAZIONE FROM ('
    || 'SELECT SCOPERTA AS CHIAVE, ID, strftime(''%d/%m/%Y'', SCOPERTA) AS DATA, strftime(''%H:%M'', SCOPERTA) AS ORA, '
    || 'DESCRIZIONE, DATI_PERSONE, CONSEGUENZE, MISURE, NOTIFICA, COMUNICAZIONE FROM REGISTRO_VIOLAZIONI '
    || 'UNION ALL SELECT substr(DATA, 7, 4) & ''-'' & substr(DATA, 4, 2) & ''-'' & substr(DATA, 1, 2), ID, DATA, ORA, '
    || 'DESCRIZIONE, DATI_PERSONE, CONSEGUENZE, MISURE, NOTIFICA, COMUNICAZIONE FROM VIOLAZIONI '
    || 'WHERE ID NOT IN (SELECT ORIGINE_ID FROM REGISTRO_VIOLAZIONI WHERE ORIGINE_ID IS NOT NULL) '
    || 'UNION ALL SELECT '''', 0, ''-'', '''', ''Nessuna violazione è stata annotata nel registro.'', '''', '''', '''', '''', '''' '
    || 'WHERE NOT EXISTS (SELECT 1 FROM VIOLAZIONI) AND NOT EXISTS (SELECT 1 FROM REGISTRO_VIOLAZIONI)) ORDER BY CHIAVE, ID'
  WHERE DOMANDA_ID = 50;

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, FORMATO,
                      WIDHT_EXE, RISPOSTA_HELP, TESTO_RISPOSTE_PDF, WIDHT_PDF) VALUES
 (5001, 50, 2, 'DATA', 0, 1, 4, 0, 'Data della scoperta, GG/MM/AAAA', 'Scoperta il', 55),
 (5002, 50, 2, 'ORA', 0, 0, 1, 0, 'Ora della scoperta', 'Ora', 35),
 (5003, 50, 2, 'DESCRIZIONE', 0, 1, 1, 0, 'Che cosa è successo', 'Che cosa è successo', 70),
 (5004, 50, 2, 'DATI_PERSONE', 0, 1, 1, 0, 'Quali dati e quante persone', 'Dati e persone coinvolte', 60),
 (5005, 50, 2, 'CONSEGUENZE', 0, 0, 1, 0, 'Conseguenze probabili per le persone', 'Conseguenze probabili', 60),
 (5006, 50, 2, 'MISURE', 0, 0, 1, 0, 'Rimedi adottati o previsti', 'Misure adottate', 70),
 (5007, 50, 2, 'NOTIFICA', 0, 1, 1, 0, 'Notificata al Garante il ..., oppure perché no', 'Notifica al Garante o motivo', 75),
 (5008, 50, 2, 'COMUNICAZIONE', 0, 1, 1, 0, 'Interessati avvisati il ..., oppure perché no', 'Interessati avvisati o motivo', 70);
