-- Value lists, column widths, defaults, limits, declarations and action scripts of the answers.

-- Value lists of the drop-down answers and grid columns.
CREATE TEMP TABLE T_ELENCHI (RISPOSTA_ID INTEGER PRIMARY KEY, ELENCO TEXT);
INSERT INTO T_ELENCHI VALUES
 (302, 'QUALIFICA'), (803, 'BASI_GIURIDICHE'), (804, 'INTERESSATI'), (805, 'CATEGORIE_DATI'),
 (903, 'TRASFERIMENTI'), (904, 'CONSERVAZIONE'), (905, 'STRUMENTI'), (1202, 'MANSIONI'), (1203, 'AMBITI'),
 (1603, 'SISTEMI_OPERATIVI'), (2204, 'ESITO_PROVA'), (3002, 'ATTIVITA_RESPONSABILI'), (3003, 'SEDI');
INSERT INTO T_ELENCHI SELECT RISPOSTA_ID, 'PROBABILITA' FROM RISPOSTE WHERE DOMANDA_ID BETWEEN 31 AND 38 AND RISPOSTA_ID % 100 = 1;
INSERT INTO T_ELENCHI SELECT RISPOSTA_ID, 'IMPATTO' FROM RISPOSTE WHERE DOMANDA_ID BETWEEN 31 AND 38 AND RISPOSTA_ID % 100 = 2;
UPDATE RISPOSTE SET Origine_dati = (SELECT 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''' || ELENCO || ''' ORDER BY ID'
                                    FROM T_ELENCHI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID)
  WHERE RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM T_ELENCHI);
DROP TABLE T_ELENCHI;

-- Column widths of the tables in the document (points; each table spans 495).
UPDATE RISPOSTE SET WIDHT_PDF = CASE RISPOSTA_ID
    WHEN 801 THEN 95 WHEN 802 THEN 110 WHEN 803 THEN 110 WHEN 804 THEN 80 WHEN 805 THEN 100
    WHEN 901 THEN 95 WHEN 902 THEN 150 WHEN 903 THEN 70 WHEN 904 THEN 100 WHEN 905 THEN 80
    WHEN 1201 THEN 130 WHEN 1202 THEN 95 WHEN 1203 THEN 150 WHEN 1204 THEN 60 WHEN 1205 THEN 60
    WHEN 1601 THEN 80 WHEN 1602 THEN 90 WHEN 1603 THEN 85 WHEN 1604 THEN 120 WHEN 1605 THEN 60 WHEN 1606 THEN 60
    WHEN 2201 THEN 100 WHEN 2202 THEN 120 WHEN 2203 THEN 85 WHEN 2204 THEN 190
    WHEN 3001 THEN 130 WHEN 3002 THEN 130 WHEN 3003 THEN 105 WHEN 3004 THEN 50 WHEN 3005 THEN 80
    WHEN 3901 THEN 25 WHEN 3902 THEN 110 WHEN 3903 THEN 25 WHEN 3904 THEN 25 WHEN 3905 THEN 55
    WHEN 3906 THEN 155 WHEN 3907 THEN 100 END
  WHERE DOMANDA_ID IN (8, 9, 12, 16, 22, 30, 39);

-- Defaults: today's date or a general variable.
UPDATE RISPOSTE SET VALORE_DEFAULT = '{DATA}' WHERE RISPOSTA_ID = 4802;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'PROVE_RIPRISTINO_ANNO' WHERE RISPOSTA_ID = 2101;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'SCADENZA_REVISIONE_DPS' WHERE RISPOSTA_ID = 4803;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'MOTIVO_NO_DPIA' WHERE RISPOSTA_ID = 4601;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'MOTIVO_NO_DPO' WHERE RISPOSTA_ID = 4701;

-- Limits of numbers, dates and ratings (a rating is read by its leading number).
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '30' WHERE RISPOSTA_ID IN (401, 1501);
UPDATE RISPOSTE SET Valore_Minimo = '0', Valore_Massimo = '12' WHERE RISPOSTA_ID = 2101;
UPDATE RISPOSTE SET Valore_Minimo = '25/05/2018' WHERE RISPOSTA_ID IN (1405, 2102);
UPDATE RISPOSTE SET Valore_Minimo = '01/01/2026', Valore_Massimo = '31/12/2035' WHERE RISPOSTA_ID IN (4102, 4802);
-- Dates counted from the day the answer is given ({DATA}, {DATA+13M}: months added): the review
-- is neither in the past nor more than thirteen months ahead; a planned assessment is not past.
UPDATE RISPOSTE SET Valore_Minimo = '{DATA}', Valore_Massimo = '{DATA+13M}' WHERE RISPOSTA_ID = 4803;
UPDATE RISPOSTE SET Valore_Minimo = '{DATA}', Valore_Massimo = '31/12/2035' WHERE RISPOSTA_ID = 4603;
-- Reasons, plans and descriptions are long texts: a box of several lines, up to 2 000 characters.
UPDATE RISPOSTE SET FORMATO = 5 WHERE RISPOSTA_ID IN (4002, 4101, 4502, 4601, 4602, 4701);
-- A date typed in a grid is a date too.
UPDATE RISPOSTE SET FORMATO = 4 WHERE RISPOSTA_ID = 2203;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '4' WHERE DOMANDA_ID BETWEEN 31 AND 38;

-- Declarations the holder confirms and the document prints.
UPDATE RISPOSTE SET RISPOSTA_WARNING = CASE RISPOSTA_ID
  WHEN 1101 THEN 'Il titolare dichiara che tutte le attività del registro si svolgono su carta e che nessun computer tratta dati personali dello studio.'
  WHEN 1303 THEN 'Il titolare dichiara che le persone che trattano dati non sono ancora autorizzate per iscritto e si impegna a consegnare a ciascuna l''autorizzazione e le istruzioni entro trenta giorni.'
  WHEN 1406 THEN 'Il titolare dichiara che il personale non ha ricevuto formazione sulla protezione dei dati e si impegna a organizzarne una entro novanta giorni.'
  WHEN 1702 THEN 'Il titolare dichiara che più persone usano la stessa password e si impegna ad assegnare credenziali personali a ciascuno entro trenta giorni.'
  WHEN 1703 THEN 'Il titolare dichiara che si accede ai computer senza password e si impegna ad assegnare credenziali personali a ciascuno entro trenta giorni.'
  WHEN 1803 THEN 'Il titolare dichiara che gli aggiornamenti non sono installati con regolarità e si impegna ad attivare gli aggiornamenti automatici entro trenta giorni.'
  WHEN 1807 THEN 'Il titolare dichiara che alcuni computer hanno un sistema non più aggiornato e si impegna a sostituirli o a scollegarli dai dati entro novanta giorni.'
  WHEN 1904 THEN 'Il titolare dichiara che i dati sanitari nei computer non sono cifrati e si impegna a cifrare almeno portatili e copie entro novanta giorni.'
  WHEN 2003 THEN 'Il titolare dichiara che le copie di sicurezza si fanno meno di una volta alla settimana e si impegna a renderle almeno settimanali entro trenta giorni.'
  WHEN 2004 THEN 'Il titolare dichiara che non si fanno copie di sicurezza dei dati e si impegna a farle almeno una volta alla settimana entro trenta giorni.'
  WHEN 2506 THEN 'Il titolare dichiara che dati sanitari sono inviati senza protezione e si impegna a proteggere gli invii entro trenta giorni.'
  WHEN 2603 THEN 'Il titolare dichiara che le visite a distanza usano videochiamate di uso comune e si impegna a valutare una piattaforma dedicata entro novanta giorni.'
  WHEN 2705 THEN 'Il titolare dichiara che alcuni archivi cartacei non si possono chiudere e si impegna a dotarli di chiusura entro novanta giorni.'
  WHEN 2907 THEN 'Il titolare dichiara che nessun soggetto esterno tratta dati per conto dello studio.'
  WHEN 4205 THEN 'Il titolare dichiara che l''informativa non è ancora predisposta e si impegna a consegnarla o pubblicarla entro trenta giorni.'
  WHEN 4305 THEN 'Il titolare dichiara che non c''è una procedura per le richieste degli interessati e si impegna a stabilirla entro trenta giorni.'
  WHEN 4406 THEN 'Il titolare dichiara che non c''è una procedura per le violazioni dei dati e si impegna a stabilirla entro trenta giorni.'
  WHEN 4901 THEN 'Il titolare dichiara che le informazioni di questo documento sono veritiere e si impegna a rivederlo almeno una volta all''anno e ogni volta che cambiano attività, strumenti, persone o fornitori.'
  END
  WHERE RISPOSTA_ID IN (1101, 1303, 1406, 1702, 1703, 1803, 1807, 1904, 2003, 2004, 2506, 2603, 2705, 2907,
                        4205, 4305, 4406, 4901);

-- Action scripts.
-- Each ticked activity makes sure its row of the record exists (and switches it back on); an
-- unticked one switches its row off, keeping what was typed for it. STRUMENTI is an SQL
-- expression: activities that are electronic by nature say so, the others follow the answer on
-- the tools of question 6.
CREATE TEMP TABLE T_TRATTAMENTI (RISPOSTA_ID INTEGER, CODICE TEXT, DESCRIZIONE TEXT, FINALITA TEXT,
  BASE_GIURIDICA TEXT, INTERESSATI TEXT, CATEGORIE TEXT, DESTINATARI TEXT, CONSERVAZIONE TEXT, STRUMENTI TEXT);
INSERT INTO T_TRATTAMENTI VALUES
 (701, 'CARTELLE', 'Cartella clinica e documentazione sanitaria', 'Prevenzione, diagnosi, cura e assistenza',
  'Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h), e par. 3', 'Pazienti',
  'Anagrafici, di contatto e relativi alla salute',
  'Medici sostituti; altri professionisti e strutture che curano il paziente; autorità nei casi previsti dalla legge',
  '10 anni dall''ultima prestazione', NULL),
 (702, 'PRESCRIZIONI', 'Ricette elettroniche, certificati e referti', 'Prescrizioni e certificazioni richieste dalla cura e dalla legge',
  'Obbligo di legge: art. 6, par. 1, lett. c); art. 9, par. 2, lett. h)', 'Pazienti',
  'Anagrafici, di contatto e relativi alla salute',
  'Servizio sanitario nazionale; Sistema Tessera Sanitaria; INPS per i certificati di malattia',
  '10 anni dall''ultima prestazione', '''Solo computer'''),
 (703, 'APPUNTAMENTI', 'Appuntamenti e contatti con i pazienti', 'Organizzazione delle visite',
  'Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h)', 'Pazienti',
  'Anagrafici, di contatto e relativi alla salute', 'Nessuno', 'Un anno dall''appuntamento', NULL),
 (704, 'FATTURAZIONE', 'Fatturazione e adempimenti fiscali', 'Fatture, contabilità e invio delle spese sanitarie',
  'Obbligo di legge: art. 6, par. 1, lett. c)', 'Pazienti', 'Anagrafici, contabili e fiscali',
  'Commercialista; Agenzia delle Entrate; Sistema Tessera Sanitaria',
  '10 anni (obblighi fiscali e contabili)', '''Solo computer'''),
 (705, 'FSE', 'Fascicolo sanitario elettronico e flussi SSN',
  'Alimentazione del fascicolo, senza consenso (d.l. 34/2020); consultazione solo con il consenso del paziente (d.m. 7 settembre 2023); rapporti con il SSN',
  'Obbligo di legge: art. 6, par. 1, lett. c) ed e); art. 9, par. 2, lett. h)', 'Pazienti',
  'Anagrafici, di contatto e relativi alla salute', 'Regione e aziende del Servizio sanitario nazionale',
  '10 anni dall''ultima prestazione, come la cartella; il fascicolo lo conserva la Regione', '''Solo computer'''),
 (706, 'PERSONALE', 'Gestione del personale', 'Rapporto di lavoro, retribuzioni e sicurezza sul lavoro',
  'Lavoro: art. 6, par. 1, lett. b) e c); art. 9, par. 2, lett. b)', 'Dipendenti e collaboratori',
  'Del personale, anche relativi alla salute', 'Consulente del lavoro; enti previdenziali e assicurativi; medico competente',
  'Durata del rapporto e 10 anni dopo la fine', NULL),
 (707, 'ALTRO', 'Altra attività', 'Da indicare', 'Da indicare', 'Pazienti', 'Anagrafici e di contatto', 'Da indicare',
  'Da indicare', NULL);
UPDATE T_TRATTAMENTI SET STRUMENTI = '(SELECT CASE RISPOSTA_ID WHEN 601 THEN ''Solo carta'' WHEN 603 THEN ''Solo computer'' '
  || 'ELSE ''Carta e computer'' END FROM RISPOSTE WHERE DOMANDA_ID = 6 AND RISPOSTA_SELEZIONATA <> 0)'
  WHERE STRUMENTI IS NULL;
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = (SELECT
    'AGGIUNGI:SELECT * FROM TRATTAMENTI WHERE CODICE = ' || quote(t.CODICE) ||
    '|INSERT INTO TRATTAMENTI (CODICE, DESCRIZIONE, FINALITA, BASE_GIURIDICA, INTERESSATI, CATEGORIE, DESTINATARI,'
    || ' TRASFERIMENTI, CONSERVAZIONE, STRUMENTI, ATTIVO) VALUES (' ||
    quote(t.CODICE) || ', ' || quote(t.DESCRIZIONE) || ', ' || quote(t.FINALITA) || ', ' || quote(t.BASE_GIURIDICA) ||
    ', ' || quote(t.INTERESSATI) || ', ' || quote(t.CATEGORIE) || ', ' || quote(t.DESTINATARI) || ', ''Nessuno'', ' ||
    quote(t.CONSERVAZIONE) || ', IFNULL(' || t.STRUMENTI || ', ''Carta e computer''), 1)' ||
    '|UPDATE TRATTAMENTI SET ATTIVO = 1 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_TRATTAMENTI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = (SELECT 'UPDATE TRATTAMENTI SET ATTIVO = 0 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_TRATTAMENTI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID)
  WHERE RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM T_TRATTAMENTI);
DROP TABLE T_TRATTAMENTI;
-- The typed activity goes in on a line of its own, as a quoted literal, never inside the
-- "|"-separated line, where a "|" in the text would move the split.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = AZIONI_DA_ESEGUIRE_SE_SELEZIONATA ||
  '\nUPDATE TRATTAMENTI SET DESCRIZIONE = ''{TESTO_INSERITO}'' WHERE CODICE = ''ALTRO'''
  WHERE RISPOSTA_ID = 707;

-- "Paper only" against the record: 601 holds how many active activities use a computer (empty for
-- none: the document prints the answer's text after its sentence), and a
-- variable names them for the explanation of question 11. Counted when the tools are chosen and
-- again when question 10, right after the record's grids, is saved.
CREATE TEMP TABLE T_SCRIPT (NOME TEXT PRIMARY KEY, TESTO TEXT);
INSERT INTO T_SCRIPT VALUES ('COERENZA',
  'UPDATE RISPOSTE SET TESTO_RISPOSTA = (SELECT CASE COUNT(*) WHEN 0 THEN '''' ELSE COUNT(*) END FROM TRATTAMENTI'
  || ' WHERE ATTIVO <> 0 AND STRUMENTI <> ''Solo carta'')'
  || ' WHERE RISPOSTA_ID = 601 AND RISPOSTA_SELEZIONATA <> 0'
  || '\nUPDATE VARIABILI_GENERALI SET VALORE = IFNULL((SELECT group_concat(DESCRIZIONE, ''; '') FROM TRATTAMENTI'
  || ' WHERE ATTIVO <> 0 AND STRUMENTI <> ''Solo carta''), '''') WHERE NOME = ''TRATTAMENTI_CON_COMPUTER''');
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = (SELECT TESTO FROM T_SCRIPT WHERE NOME = 'COERENZA')
  WHERE RISPOSTA_ID IN (601, 1001);
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = (SELECT TESTO FROM T_SCRIPT WHERE NOME = 'COERENZA')
  WHERE RISPOSTA_ID = 1001;
-- The two ways out of the contradiction: correct the record, or correct the tools. Activities that
-- are electronic by nature never turn into paper: a check before signing names them.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE TRATTAMENTI SET STRUMENTI = ''Solo carta'' WHERE ATTIVO <> 0'
  || ' AND IFNULL(CODICE, '''') NOT IN (''PRESCRIZIONI'', ''FATTURAZIONE'', ''FSE'')'
  || '\nUPDATE RISPOSTE SET TESTO_RISPOSTA = '''' WHERE RISPOSTA_ID = 601'
  WHERE RISPOSTA_ID = 1101;
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 0, TESTO_RISPOSTA = '''' WHERE RISPOSTA_ID = 601'
  || '\nUPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 602'
  WHERE RISPOSTA_ID = 1102;

-- One COMPUTER row per computer: rows beyond the number go from the newest, new rows get a name.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'RIEMPI:SELECT * FROM COMPUTER ORDER BY ID DESC|INSERT INTO COMPUTER (NOME_PC) VALUES (NULL)' ||
  '\nUPDATE COMPUTER SET NOME_PC = ''Computer '' & ID WHERE NOME_PC IS NULL'
  WHERE RISPOSTA_ID = 1501;

-- Restore tests 1..n: missing ones are added, those beyond n removed; dates typed stay.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'ITERA:INSERT INTO PROVE_RIPRISTINO (NUMERO_PROVA, DESCRIZIONE) SELECT {CONTATORE}, ''Prova n. {CONTATORE}''' ||
  ' WHERE NOT EXISTS (SELECT * FROM PROVE_RIPRISTINO WHERE NUMERO_PROVA = {CONTATORE})' ||
  '\nDELETE FROM PROVE_RIPRISTINO WHERE NUMERO_PROVA > CAST(''{TESTO_INSERITO}'' AS INTEGER)',
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = 'DELETE FROM PROVE_RIPRISTINO'
  WHERE RISPOSTA_ID = 2101;

-- Answers that reveal a processor tick its box in question 29 (and untick "Nessuno"), so that
-- the user finds them already there.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = ' ||
  CASE RISPOSTA_ID WHEN 2006 THEN 2903 WHEN 2304 THEN 2902 WHEN 2402 THEN 2903 WHEN 2403 THEN 2903
                   WHEN 2602 THEN 2906 ELSE 2901 END ||
  '\nUPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 0 WHERE RISPOSTA_ID = 2907'
  WHERE RISPOSTA_ID IN (2006, 2301, 2302, 2303, 2304, 2402, 2403, 2602);

-- Each ticked kind of processor makes sure its row of RESPONSABILI exists and is on; unticked,
-- the row is switched off (or dropped while it still has no name, which the grid would ask
-- for). Names typed in earlier answers are taken over by subqueries, never pasted into the script.
-- The location is left for the user to choose in the grid, except where an answer gave it.
CREATE TEMP TABLE T_RESPONSABILI (RISPOSTA_ID INTEGER, CODICE TEXT, SOGGETTO TEXT, ATTIVITA TEXT, SEDE TEXT,
                                  ATTO TEXT);
INSERT INTO T_RESPONSABILI VALUES
 (2901, 'SOFTWARE_HOUSE', 'NULL', 'Software house del programma gestionale', 'NULL',
  '(SELECT RISPOSTA_SELEZIONATA FROM RISPOSTE WHERE RISPOSTA_ID = 2303)'),
 (2902, 'ASSISTENZA', 'NULL', 'Assistenza informatica', 'NULL', '0'),
 (2903, 'CLOUD', '(SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID IN (2402, 2403) AND RISPOSTA_SELEZIONATA <> 0)',
  'Servizio cloud o copie in rete',
  '(SELECT CASE WHEN RISPOSTA_SELEZIONATA <> 0 THEN ''Fuori dall''''UE, con garanzie (artt. 45-46)'' '
  || 'ELSE ''Altro paese dell''''Unione europea'' END FROM RISPOSTE WHERE RISPOSTA_ID = 2403)', '0'),
 (2904, 'PAGHE', 'NULL', 'Elaborazione delle paghe', 'NULL', '0'),
 (2905, 'DOCUMENTI', 'NULL', 'Archiviazione o distruzione di documenti', 'NULL', '0'),
 (2906, 'TELEVISITA', '(SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 2602 AND RISPOSTA_SELEZIONATA <> 0)',
  'Piattaforma di televisita', 'NULL', '0');
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = (SELECT
    'AGGIUNGI:SELECT * FROM RESPONSABILI WHERE CODICE = ' || quote(t.CODICE) ||
    '|INSERT INTO RESPONSABILI (CODICE, SOGGETTO, ATTIVITA, SEDE, ATTO_ART28, VERIFICATO, ATTIVO) VALUES (' ||
    quote(t.CODICE) || ', ' || t.SOGGETTO || ', ' || quote(t.ATTIVITA) || ', ' || t.SEDE || ', ' || t.ATTO || ', 0, 1)' ||
    '|UPDATE RESPONSABILI SET ATTIVO = 1 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_RESPONSABILI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = (SELECT 'DELETE FROM RESPONSABILI WHERE CODICE = ' || quote(t.CODICE) ||
    ' AND SOGGETTO IS NULL\nUPDATE RESPONSABILI SET ATTIVO = 0 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_RESPONSABILI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID)
  WHERE RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM T_RESPONSABILI);
DROP TABLE T_RESPONSABILI;
-- "Nessuno" comes last and wins: every processor row goes off.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'DELETE FROM RESPONSABILI WHERE SOGGETTO IS NULL\nUPDATE RESPONSABILI SET ATTIVO = 0' WHERE RISPOSTA_ID = 2907;

-- The risk assessment. Each threat's first answer stores the likelihood, its second the impact,
-- read from the leading number of the chosen rating; then every threat is scored again.
-- RICALCOLO scores a threat whose question is on the path ({DOMANDA}: the question being saved,
-- whose own mark is set only after its actions), looks its level up in LIVELLI_RISCHIO, lists
-- the measures in place from MISURE_RISCHIO and sets the overall level to the highest score's.
INSERT INTO T_SCRIPT VALUES ('RICALCOLO',
  'UPDATE RISCHI SET PUNTEGGIO = CASE WHEN DOMANDA_ID = {DOMANDA} OR DOMANDA_ID IN (SELECT DOMANDA_ID FROM DOMANDE'
  || ' WHERE DOMANDA_SELEZIONATA <> 0) THEN IFNULL(PROBABILITA, 0) * IFNULL(IMPATTO, 0) ELSE 0 END'
  || '\nUPDATE RISCHI SET LIVELLO = IFNULL((SELECT LIVELLO FROM LIVELLI_RISCHIO WHERE RISCHI.PUNTEGGIO BETWEEN MINIMO'
  || ' AND MASSIMO), ''Non pertinente'')'
  || '\nUPDATE RISCHI SET MISURE = IFNULL((SELECT group_concat(MISURA, ''; '') FROM MISURE_RISCHIO WHERE CODICE = RISCHI.CODICE'
  || ' AND RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0 AND DOMANDA_ID IN'
  || ' (SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_SELEZIONATA <> 0))), ''Nessuna delle misure indicate'')'
  || '\nUPDATE VARIABILI_GENERALI SET VALORE = IFNULL((SELECT lower(LIVELLO) FROM LIVELLI_RISCHIO WHERE'
  || ' (SELECT MAX(PUNTEGGIO) FROM RISCHI) BETWEEN MINIMO AND MASSIMO), ''non ancora calcolato'') WHERE NOME = ''LIVELLO_RISCHIO''');
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISCHI SET PROBABILITA = CAST(''{TESTO_INSERITO}'' AS INTEGER) WHERE DOMANDA_ID = ' || DOMANDA_ID
  WHERE DOMANDA_ID BETWEEN 31 AND 38 AND RISPOSTA_ID % 100 = 1;
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISCHI SET IMPATTO = CAST(''{TESTO_INSERITO}'' AS INTEGER) WHERE DOMANDA_ID = ' || DOMANDA_ID || '\n' ||
  replace((SELECT TESTO FROM T_SCRIPT WHERE NOME = 'RICALCOLO'), '{DOMANDA}', DOMANDA_ID)
  WHERE DOMANDA_ID BETWEEN 31 AND 38 AND RISPOSTA_ID % 100 = 2;
-- The overall result is an answer the user cannot type: the box of question 40 receives the
-- highest score and its level, which question 41 tests and the document prints. The closing
-- declaration scores everything once more, so that late changes reach the document.
INSERT INTO T_SCRIPT VALUES ('ESITO',
  replace((SELECT TESTO FROM T_SCRIPT WHERE NOME = 'RICALCOLO'), '{DOMANDA}', '0')
  || '\nUPDATE RISPOSTE SET TESTO_RISPOSTA = (SELECT m || '' su 16, livello '' || IFNULL((SELECT lower(LIVELLO)'
  || ' FROM LIVELLI_RISCHIO WHERE m BETWEEN MINIMO AND MASSIMO), ''non calcolato'') FROM (SELECT MAX(PUNTEGGIO) AS m'
  || ' FROM RISCHI)) WHERE RISPOSTA_ID = 4001');
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = (SELECT TESTO FROM T_SCRIPT WHERE NOME = 'ESITO')
  WHERE RISPOSTA_ID IN (4001, 4901);
DROP TABLE T_SCRIPT;

-- "\n" in the stored texts becomes a real line break.
UPDATE DOMANDE SET TESTO_DOMANDA_PDF = replace(TESTO_DOMANDA_PDF, '\n', char(13, 10));
UPDATE RISPOSTE SET
  TESTO_RISPOSTE_PDF = replace(TESTO_RISPOSTE_PDF, '\n', char(13, 10)),
  RISPOSTA_WARNING = replace(RISPOSTA_WARNING, '\n', char(13, 10)),
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_SE_SELEZIONATA, '\n', char(13, 10)),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_NON_SELEZIONATA, '\n', char(13, 10));
