-- The office's kit: besides the DPS, five documents made from the same answers, each a set of
-- page templates named by pdf_pagine.DOCUMENTO ('' is the DPS):
--   informativa     the patients' notice (art. 13) and, on its own sheet, the form of the consents
--                   the office asks for
--   autorizzazioni  one letter per person of the staff table (art. 29, art. 2-quaterdecies of the
--                   Code), with the designation of a system administrator
--   accordi         one draft agreement per processor (art. 28)
--   violazioni      the breach register (art. 33(5))
--   richieste       the register of the data subjects' requests (art. 12(3))
-- Their texts take the answers through the views below and element type 15: a SELECT whose rows
-- repeat the elements after it, each "{FIELD}" replaced by the row's value ("top" -1: each row on
-- a new sheet; 0: the rows follow one another). A view returns no row when its document has
-- nothing to say, and the "none" views one row exactly then, so every document has a page.
-- "\n" stands for a line break and is replaced at the end of the file.

ALTER TABLE pdf_pagine ADD COLUMN DOCUMENTO TEXT COLLATE NOCASE NOT NULL DEFAULT '';

INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES
  ('PDF_TITOLO_INFORMATIVA', 'Informativa sul trattamento dei dati personali dei pazienti'),
  ('PDF_TITOLO_AUTORIZZAZIONI', 'Autorizzazioni al trattamento e istruzioni al personale'),
  ('PDF_TITOLO_ACCORDI', 'Accordi con i responsabili del trattamento'),
  ('PDF_TITOLO_VIOLAZIONI', 'Registro delle violazioni dei dati personali'),
  ('PDF_TITOLO_RICHIESTE', 'Registro delle richieste degli interessati');

-- The office as the answers name it: one row.
CREATE VIEW KIT_STUDIO AS SELECT
  IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 101), '') AS STUDIO,
  trim(IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 102), '') || ', '
       || IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 103), ''), ', ') AS INDIRIZZO,
  IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 301), '') AS TITOLARE,
  IFNULL((SELECT ', in persona del legale rappresentante ' || TESTO_RISPOSTA FROM SCELTE
          WHERE RISPOSTA_ID = 305 AND trim(TESTO_RISPOSTA) <> ''), '') AS RAPPRESENTANTE,
  IFNULL((SELECT TESTO_RISPOSTA || ', legale rappresentante di ' FROM SCELTE
          WHERE RISPOSTA_ID = 305 AND trim(TESTO_RISPOSTA) <> ''), '')
    || IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 301), '') AS FIRMA_TITOLARE,
  IFNULL((SELECT TESTO_RISPOSTA FROM SCELTE WHERE RISPOSTA_ID = 304), '') AS RECAPITO,
  IFNULL((SELECT ' Telefono dello studio: ' || TESTO_RISPOSTA || '.' FROM SCELTE
          WHERE RISPOSTA_ID = 104 AND trim(TESTO_RISPOSTA) <> ''), '') AS TELEFONO,
  IFNULL((SELECT ' Il responsabile della protezione dei dati (DPO) designato dallo studio è ' || TESTO_RISPOSTA
          || ': può rivolgersi a lui per ogni questione che riguarda i suoi dati.' FROM SCELTE WHERE RISPOSTA_ID = 4702), '') AS DPO,
  IFNULL((SELECT 'il titolare o ' || TESTO_RISPOSTA || ', che segue gli adempimenti per lo studio' FROM SCELTE
          WHERE RISPOSTA_ID = 502 AND trim(TESTO_RISPOSTA) <> ''), 'il titolare') AS REFERENTE,
  strftime('%d/%m/%Y', 'now', 'localtime') AS OGGI;

-- The record's activities that concern patients.
CREATE VIEW KIT_ATTIVITA_PAZIENTI AS
  SELECT * FROM TRATTAMENTI WHERE ATTIVO <> 0 AND INTERESSATI LIKE 'Pazienti%'
    AND (SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 8) <> 0;

-- The processors named in the answers, while their question is on the path.
CREATE VIEW KIT_ELENCO_RESPONSABILI AS
  SELECT * FROM RESPONSABILI WHERE ATTIVO <> 0 AND trim(IFNULL(SOGGETTO, '')) <> ''
    AND (SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 30) <> 0;

CREATE VIEW KIT_INFORMATIVA AS SELECT s.*,
  (SELECT group_concat('• ' || DESCRIZIONE || ': ' || lower(substr(FINALITA, 1, 1)) || substr(FINALITA, 2)
                       || '. Base giuridica: ' || lower(substr(BASE_GIURIDICA, 1, 1)) || replace(substr(BASE_GIURIDICA, 2), ': art.', ', art.') || '.', char(13, 10))
     FROM (SELECT * FROM KIT_ATTIVITA_PAZIENTI ORDER BY ID)) AS FINALITA,
  IFNULL((SELECT rtrim(group_concat('• per ' || lower(substr(DESCRIZIONE, 1, 1)) || substr(DESCRIZIONE, 2) || ': ' || DESTINATARI || ';',
                              char(13, 10)), ';') || '.'
            FROM (SELECT * FROM KIT_ATTIVITA_PAZIENTI WHERE trim(IFNULL(DESTINATARI, '')) NOT IN ('', 'Nessuno') ORDER BY ID)),
         '• nessuno, salvo i casi previsti dalla legge.') AS DESTINATARI,
  IFNULL((SELECT 'Trattano inoltre dati per conto dello studio, come responsabili del trattamento (art. 28 del Regolamento): '
                 || group_concat(SOGGETTO || ' (' || lower(substr(ATTIVITA, 1, 1)) || substr(ATTIVITA, 2) || ')', '; ') || '.'
            FROM (SELECT * FROM KIT_ELENCO_RESPONSABILI ORDER BY ID)), '') AS RESPONSABILI,
  CASE WHEN EXISTS (SELECT 1 FROM KIT_ATTIVITA_PAZIENTI WHERE IFNULL(TRASFERIMENTI, 'Nessuno') NOT IN ('', 'Nessuno'))
         OR EXISTS (SELECT 1 FROM KIT_ELENCO_RESPONSABILI WHERE SEDE LIKE 'Fuori%')
       THEN 'Alcuni dati sono trasferiti fuori dall''Unione europea, soltanto verso paesi riconosciuti adeguati dalla Commissione europea o con le clausole contrattuali tipo approvate dalla Commissione (artt. 45 e 46 del Regolamento); può chiederne copia al titolare.'
       ELSE 'I dati non sono trasferiti in paesi fuori dall''Unione europea.' END AS TRASFERIMENTI,
  (SELECT rtrim(group_concat('• ' || DESCRIZIONE || ': ' || lower(substr(CONSERVAZIONE, 1, 1)) || substr(CONSERVAZIONE, 2) || ';', char(13, 10)), ';') || '.'
     FROM (SELECT * FROM KIT_ATTIVITA_PAZIENTI ORDER BY ID)) AS CONSERVAZIONE,
  CASE WHEN EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (7901, 7902, 7903))
       THEN ' Il consenso è chiesto soltanto per i servizi facoltativi del modulo allegato: se lo nega o lo revoca riceve comunque le cure, e la revoca non tocca ciò che è stato fatto prima (art. 7, par. 3).'
       ELSE '' END AS CONSENSO,
  IFNULL((SELECT ' (la prima copia della documentazione clinica è gratuita)' FROM SCELTE WHERE RISPOSTA_ID = 8001), '') AS COPIA,
  IFNULL((SELECT '; può anche opporsi all''invio dei dati delle sue spese sanitarie al Sistema Tessera Sanitaria' FROM SCELTE
          WHERE RISPOSTA_ID = 8002), '') AS OPPOSIZIONE_TS,
  CASE WHEN EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 8003)
         OR EXISTS (SELECT 1 FROM KIT_ATTIVITA_PAZIENTI WHERE INTERESSATI LIKE '%minori%')
       THEN ' Per i pazienti minori le informazioni sono rivolte a chi esercita la responsabilità genitoriale o al tutore, che esercita anche i diritti per loro.'
       ELSE '' END AS MINORI
  FROM KIT_STUDIO s;

-- The consents the office asks for: one row when it asks for any.
CREATE VIEW KIT_CONSENSI AS SELECT s.*,
  IFNULL((SELECT 'Referti online' FROM SCELTE WHERE RISPOSTA_ID = 7901), '') AS REFERTI_TITOLO,
  IFNULL((SELECT 'Lo studio può mettere a disposizione i referti in rete o inviarli per posta elettronica, con le cautele indicate dal Garante (linee guida del 19 novembre 2009). Il servizio è facoltativo: i referti si possono sempre ritirare di persona.' || char(13, 10) || '[   ] acconsento          [   ] non acconsento'
          FROM SCELTE WHERE RISPOSTA_ID = 7901), '') AS REFERTI_TESTO,
  IFNULL((SELECT 'Dossier sanitario elettronico' FROM SCELTE WHERE RISPOSTA_ID = 7902), '') AS DOSSIER_TITOLO,
  IFNULL((SELECT 'I professionisti dello studio che la curano possono consultare anche i dati sanitari raccolti dagli altri professionisti dello studio. Senza consenso ciascuno vede soltanto i dati che ha raccolto lui; può chiedere che singoli episodi siano oscurati.' || char(13, 10) || '[   ] acconsento          [   ] non acconsento'
          FROM SCELTE WHERE RISPOSTA_ID = 7902), '') AS DOSSIER_TESTO,
  IFNULL((SELECT 'Consultazione del Fascicolo Sanitario Elettronico' FROM SCELTE WHERE RISPOSTA_ID = 7903), '') AS FSE_TITOLO,
  IFNULL((SELECT 'Il fascicolo è alimentato per legge, senza bisogno del suo consenso (art. 12 del d.l. 18 ottobre 2012, n. 179, come modificato dal d.l. 19 maggio 2020, n. 34). I professionisti che la curano possono consultarlo soltanto se lei ha espresso il consenso alla consultazione, che si esprime e si revoca in ogni momento nel fascicolo stesso o presso i punti indicati dalla Regione (d.m. 7 settembre 2023); può anche chiedere che singoli documenti siano oscurati. Questa scelta dice allo studio se lei desidera che i suoi professionisti consultino il fascicolo: non sostituisce il consenso espresso nel fascicolo.' || char(13, 10) || '[   ] desidero che lo consultino          [   ] non desidero che lo consultino'
          FROM SCELTE WHERE RISPOSTA_ID = 7903), '') AS FSE_TESTO
  FROM KIT_STUDIO s
  WHERE EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID IN (7901, 7902, 7903));

-- One row per person of the staff table, while that question is on the path.
CREATE VIEW KIT_INCARICATI AS SELECT s.*,
  i.NOMINATIVO AS NOMINATIVO,
  IFNULL(i.MANSIONE, '') AS MANSIONE,
  'Ambito: ' || IFNULL(i.AMBITO, '') || '.' || IFNULL(char(13, 10) || (
    SELECT group_concat('• ' || DESCRIZIONE, char(13, 10)) FROM (
      SELECT DESCRIZIONE FROM TRATTAMENTI WHERE ATTIVO <> 0
        AND (SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 8) <> 0
        AND CASE i.AMBITO
              WHEN 'Tutti i trattamenti' THEN 1
              WHEN 'Solo consultazione' THEN INTERESSATI LIKE 'Pazienti%'
              WHEN 'Cartelle cliniche e referti' THEN CODICE IN ('CARTELLE', 'PRESCRIZIONI', 'RADIOLOGIA', 'FSE')
              WHEN 'Appuntamenti e accettazione' THEN CODICE = 'APPUNTAMENTI'
              WHEN 'Fatturazione e contabilità' THEN CODICE = 'FATTURAZIONE'
              ELSE 0 END
      ORDER BY ID)), '')
    || CASE WHEN i.AMBITO = 'Solo consultazione' THEN char(13, 10) || 'Soltanto in consultazione: non inserisce, modifica né cancella dati.' ELSE '' END
    AS TRATTAMENTI,
  CASE WHEN i.ACCESSO_PC <> 0 THEN 'Usa i computer e il programma gestionale dello studio con credenziali personali.'
       ELSE 'Non usa i computer dello studio: tratta i dati su carta e a voce.' END AS STRUMENTI,
  CASE WHEN i.ACCESSO_PC <> 0
       THEN 'Le sue credenziali sono personali: non le ceda a nessuno e non le annoti dove altri possano vederle; scelga una password robusta e la cambi subito se teme che altri la conoscano.'
       ELSE 'Non usi credenziali di altre persone per accedere ai computer dello studio.' END AS CREDENZIALI,
  CASE WHEN EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7303 AND lower(trim(TESTO_RISPOSTA)) = lower(trim(i.NOMINATIVO)))
       THEN 'Designazione ad amministratore di sistema' ELSE '' END AS ADS_TITOLO,
  CASE WHEN EXISTS (SELECT 1 FROM SCELTE WHERE RISPOSTA_ID = 7303 AND lower(trim(TESTO_RISPOSTA)) = lower(trim(i.NOMINATIVO)))
       THEN 'Il titolare la designa inoltre amministratore di sistema (provvedimento del Garante del 27 novembre 2008): le affida la gestione e la manutenzione dei computer, della rete, delle copie di sicurezza e del programma gestionale, e la creazione e la disattivazione delle credenziali. Acceda ai dati dei pazienti soltanto quando serve a questi compiti. Come prevede il provvedimento, i suoi accessi ai sistemi devono essere registrati in modo completo e inalterabile e le registrazioni conservate per almeno sei mesi; il titolare verifica almeno una volta all''anno il suo operato, e il suo nome è riportato nell''elenco degli amministratori di sistema tenuto dallo studio.'
       ELSE '' END AS ADS_TESTO
  FROM INCARICATI i CROSS JOIN KIT_STUDIO s
  WHERE (SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 12) <> 0 AND trim(IFNULL(i.NOMINATIVO, '')) <> ''
  ORDER BY i.ID;

CREATE VIEW KIT_NESSUN_INCARICATO AS SELECT * FROM KIT_STUDIO WHERE NOT EXISTS (SELECT 1 FROM KIT_INCARICATI);

-- One row per processor, with what it handles by the kind of service.
CREATE VIEW KIT_RESPONSABILI AS SELECT s.*,
  r.SOGGETTO AS SOGGETTO,
  lower(substr(IFNULL(r.ATTIVITA, 'servizio'), 1, 1)) || substr(IFNULL(r.ATTIVITA, 'servizio'), 2) AS SERVIZIO,
  CASE r.CODICE
    WHEN 'SOFTWARE_HOUSE' THEN 'Dati anagrafici, di contatto e relativi alla salute dei pazienti contenuti nel programma gestionale, e dati di chi lo usa; il responsabile vi accede per assistenza, manutenzione, aggiornamento e, se previsto, per la conservazione dei dati.'
    WHEN 'ASSISTENZA' THEN 'I dati contenuti nei computer e nella rete dello studio, compresi quelli relativi alla salute dei pazienti, ai quali il responsabile può accedere durante gli interventi di assistenza.'
    WHEN 'CLOUD' THEN 'Le copie dei dati dello studio conservate in rete, compresi quelli relativi alla salute dei pazienti.'
    WHEN 'PAGHE' THEN 'Dati del personale dello studio necessari alle retribuzioni e agli adempimenti di lavoro, previdenziali e fiscali, compresi quelli relativi alla salute (per esempio i periodi di malattia).'
    WHEN 'DOCUMENTI' THEN 'I documenti cartacei dello studio affidati per l''archiviazione o la distruzione, compresa la documentazione sanitaria dei pazienti.'
    WHEN 'TELEVISITA' THEN 'Dati anagrafici, di contatto e relativi alla salute dei pazienti che si collegano alle visite a distanza, comprese immagini e voce durante la visita.'
    ELSE 'I dati personali necessari al servizio, da indicare: ______________________________' END AS DATI,
  IFNULL(r.SEDE, 'da indicare') AS SEDE,
  CASE WHEN r.SEDE LIKE 'Fuori%'
       THEN 'I dati sono trattati fuori dall''Unione europea: il trasferimento è ammesso solo verso un paese riconosciuto adeguato dalla Commissione europea o con le clausole contrattuali tipo (artt. 45 e 46 del Regolamento), che il responsabile indica qui: ______________________________.'
       ELSE 'Il responsabile non trasferisce dati fuori dall''Unione europea senza l''autorizzazione scritta del titolare e le garanzie degli artt. 44-49 del Regolamento.' END AS TRASFERIMENTO
  FROM KIT_ELENCO_RESPONSABILI r CROSS JOIN KIT_STUDIO s
  ORDER BY r.ID;

CREATE VIEW KIT_NESSUN_RESPONSABILE AS SELECT * FROM KIT_STUDIO WHERE NOT EXISTS (SELECT 1 FROM KIT_RESPONSABILI);

-- The requests, oldest first, or one row that says there is none.
CREATE VIEW KIT_RICHIESTE AS
  SELECT TITOLO, DETTAGLI FROM (
    SELECT RICEVUTA AS CHIAVE, ID,
      strftime('%d/%m/%Y', RICEVUTA) || ' · ' || IFNULL(RICHIEDENTE, '') || ' · ' || IFNULL(DIRITTO, '') AS TITOLO,
      CASE WHEN trim(IFNULL(DESCRIZIONE, '')) <> '' THEN 'Richiesta: ' || DESCRIZIONE || char(13, 10) ELSE '' END
      || 'Termine per la risposta: ' || strftime('%d/%m/%Y', TERMINE)
      || CASE WHEN PROROGA <> 0 THEN ', prorogato di due mesi: ' || IFNULL(MOTIVO_PROROGA, '') ELSE '' END || '.' || char(13, 10)
      || CASE WHEN IFNULL(RISPOSTA_IL, '') <> ''
              THEN 'Risposta data il ' || strftime('%d/%m/%Y', RISPOSTA_IL)
                   || CASE WHEN RISPOSTA_IL > TERMINE THEN ', oltre il termine' ELSE '' END
                   || CASE WHEN trim(IFNULL(ESITO, '')) <> '' THEN ': ' || ESITO ELSE '' END || '.'
              ELSE 'Risposta non ancora data.' END AS DETTAGLI
    FROM REGISTRO_RICHIESTE
    UNION ALL SELECT '', 0, 'Nessuna richiesta è stata annotata nel registro.', ''
      WHERE NOT EXISTS (SELECT 1 FROM REGISTRO_RICHIESTE))
  ORDER BY CHIAVE, ID;

INSERT INTO pdf_pagine (ID_PAGINA_PDF, ordine, dipende_da_domanda, dipende_da_risposta, domanda_selezionata,
                        risposta_selezionata, DOCUMENTO) VALUES
 (101, 1010, 0, 0, 0, 0, 'informativa'),      -- the notice
 (102, 1020, 0, 0, 0, 0, 'informativa'),      -- the consents, to sign
 (111, 1110, 0, 0, 0, 0, 'autorizzazioni'),   -- a letter per person
 (112, 1120, 0, 0, 0, 0, 'autorizzazioni'),   -- nobody but the holder
 (121, 1210, 0, 0, 0, 0, 'accordi'),          -- an agreement per processor
 (122, 1220, 0, 0, 0, 0, 'accordi'),          -- no processor
 (131, 1310, 0, 0, 0, 0, 'violazioni'),
 (141, 1410, 0, 0, 0, 0, 'richieste');

INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, nome_font2, dim_font2,
                      "top", "left", Width, Height, DIPENDE_DA_DOMANDA, DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA,
                      RISPOSTA_SELEZIONATA) VALUES
-- The patients' notice: to hang in the waiting room and to hand out.
 (101, 10, 15, 'SELECT * FROM KIT_INFORMATIVA', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 20, 0, 'Informativa sul trattamento dei dati personali dei pazienti', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (101, 30, 0, 'ai sensi dell''art. 13 del Regolamento (UE) 2016/679 e del decreto legislativo 30 giugno 2003, n. 196', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (101, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 40, 10, 'Chi tratta i suoi dati', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 45, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 50, 9, 'Titolare del trattamento è {TITOLARE}{RAPPRESENTANTE}: {STUDIO}, {INDIRIZZO}. Per ogni questione sui suoi dati può scrivere a: {RECAPITO}.{TELEFONO}{DPO}', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (101, 60, 10, 'Perché trattiamo i suoi dati e su quale base', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 70, 10, '{FINALITA}', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 75, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 80, 9, 'Per curarla non serve il suo consenso: i dati relativi alla salute sono trattati da professionisti tenuti al segreto professionale (art. 9, par. 2, lett. h), e par. 3, del Regolamento).{CONSENSO} Fornire i dati necessari alla diagnosi e alla cura è indispensabile per ricevere le prestazioni; i dati richiesti dalla legge (per esempio per la ricetta elettronica, i certificati o la fattura) sono obbligatori. Lo studio non prende decisioni basate unicamente su un trattamento automatizzato e non fa profilazione.', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (101, 90, 10, 'A chi possono essere comunicati', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 100, 10, '{DESTINATARI}', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 105, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 110, 9, '{RESPONSABILI} I dati non sono diffusi. {TRASFERIMENTI}', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (101, 120, 10, 'Per quanto tempo li conserviamo', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 130, 10, '{CONSERVAZIONE}', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 140, 10, 'I suoi diritti', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 145, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 150, 9, 'Può chiedere in ogni momento l''accesso ai suoi dati e una loro copia (art. 15){COPIA}, la rettifica dei dati inesatti (art. 16), la cancellazione nei casi previsti (art. 17: non quella della documentazione sanitaria che la legge impone di conservare), la limitazione del trattamento (art. 18) e la portabilità dei dati che ha fornito (art. 20), e può opporsi al trattamento nei casi previsti (art. 21){OPPOSIZIONE_TS}. Lo studio le risponde senza ingiustificato ritardo e al più tardi entro un mese (art. 12, par. 3). Per esercitare i suoi diritti scriva a: {RECAPITO}.{MINORI}', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (101, 160, 10, 'Reclamo', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 165, 8, NULL, 'Arial', 4, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 170, 9, 'Se ritiene che il trattamento dei suoi dati violi il Regolamento può proporre reclamo al Garante per la protezione dei dati personali (art. 77; www.garanteprivacy.it) o ricorrere all''autorità giudiziaria (art. 79).', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (101, 180, 8, NULL, 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (101, 190, 9, 'Informativa aggiornata al {OGGI}.', 'Arial Italic', 8, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- The consents, a sheet of its own that the patient signs; only when the office asks for any.
 (102, 10, 15, 'SELECT * FROM KIT_CONSENSI', NULL, 0, 0, NULL, 0, -1, 50, 0, 0, 0, 0, 0, 0),
 (102, 20, 0, 'Consenso ai servizi facoltativi', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (102, 30, 0, '{STUDIO} · {INDIRIZZO}', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (102, 35, 8, NULL, 'Arial', 16, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 40, 10, 'Paziente: ____________________________________________   nato/a il ____________________\n\nPer un paziente minore o sotto tutela, chi esercita la responsabilità genitoriale o il tutore:\n______________________________________________________________________________', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 50, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 60, 9, 'Dichiaro di aver ricevuto l''informativa sul trattamento dei dati personali di {STUDIO}. Il consenso è libero e facoltativo: se lo nego o lo revoco ricevo comunque le cure. Posso revocarlo in ogni momento scrivendo a {RECAPITO}; la revoca vale per il futuro (art. 7, par. 3, del Regolamento).', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (102, 70, 10, '{REFERTI_TITOLO}', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 80, 10, '{REFERTI_TESTO}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 90, 10, '{DOSSIER_TITOLO}', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 100, 10, '{DOSSIER_TESTO}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 110, 10, '{FSE_TITOLO}', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 120, 10, '{FSE_TESTO}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 130, 8, NULL, 'Arial', 24, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (102, 140, 10, 'Luogo e data ______________________________          Firma ______________________________', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),

-- A letter per person: authorisation, the processing allowed, the instructions, the signatures.
 (111, 10, 15, 'SELECT * FROM KIT_INCARICATI', NULL, 0, 0, NULL, 0, -1, 50, 0, 0, 0, 0, 0, 0),
 (111, 20, 0, 'Autorizzazione al trattamento dei dati personali e istruzioni', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (111, 30, 0, 'art. 29 del Regolamento (UE) 2016/679 e art. 2-quaterdecies del decreto legislativo 30 giugno 2003, n. 196', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (111, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 40, 10, 'Da: {TITOLARE}, titolare del trattamento\n{STUDIO}, {INDIRIZZO}\n\nA: {NOMINATIVO}, {MANSIONE}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 45, 8, NULL, 'Arial', 6, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 50, 9, 'Il titolare del trattamento la autorizza a trattare, sotto la propria autorità, i dati personali dello studio necessari al suo lavoro, nei limiti indicati qui sotto e secondo le istruzioni che seguono, che fanno parte del suo incarico (art. 29 del Regolamento; art. 2-quaterdecies del Codice).', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (111, 60, 10, 'Trattamenti che può svolgere', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 70, 10, '{TRATTAMENTI}\n{STRUMENTI}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 80, 10, 'Istruzioni', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 90, 10, '1. Riservatezza. Tratti soltanto i dati che servono al suo compito e non li comunichi a nessuno fuori dai casi previsti dal suo lavoro. Il segreto e la riservatezza valgono anche dopo la fine del rapporto.\n2. Credenziali. {CREDENZIALI}\n3. Schermi. Blocchi lo schermo quando si allontana e tenga gli schermi in modo che pazienti e visitatori non possano leggerli.\n4. Carta. Tenga cartelle e documenti negli armadi chiusi, non li lasci sul bancone o sulla scrivania; consegni referti e documenti soltanto al paziente o a chi ha una sua delega scritta; distrugga con il distruggidocumenti le copie che non servono più.\n5. Telefono e posta elettronica. Non dia informazioni sulla salute per telefono se non è certo dell''identità di chi chiama; invii documenti per posta elettronica soltanto con le cautele stabilite dallo studio; non apra allegati o collegamenti inattesi e segnali i messaggi sospetti.\n6. Violazioni. Se si accorge che dei dati sono stati persi, rubati, inviati alla persona sbagliata, modificati o visti da chi non doveva, avvisi subito {REFERENTE}, anche a voce, e non cerchi di rimediare da solo: lo studio deve decidere entro 72 ore se notificare la violazione al Garante (art. 33 del Regolamento).\n7. Fine del rapporto. Restituisca chiavi, documenti e dispositivi dello studio; le sue credenziali saranno disattivate.', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 100, 10, '{ADS_TITOLO}', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 110, 10, '{ADS_TESTO}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 120, 8, NULL, 'Arial', 18, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 130, 10, 'Luogo e data ______________________________', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 140, 8, NULL, 'Arial', 18, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 150, 10, 'Il titolare del trattamento\n{FIRMA_TITOLARE}\n\n______________________________', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (111, 160, 10, 'Per ricevuta e presa visione delle istruzioni\n{NOMINATIVO}\n\n______________________________', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),

 (112, 10, 15, 'SELECT * FROM KIT_NESSUN_INCARICATO', NULL, 0, 0, NULL, 0, -1, 50, 0, 0, 0, 0, 0, 0),
 (112, 20, 0, 'Autorizzazioni al trattamento dei dati personali', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (112, 30, 0, '{STUDIO} · {INDIRIZZO}', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (112, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (112, 40, 9, 'Secondo le risposte del questionario nello studio opera soltanto il titolare, {TITOLARE}: non ci sono persone da autorizzare al trattamento dei dati (art. 29 del Regolamento). Se entra nello studio un collaboratore, anche per un periodo breve, va indicato nel questionario: il programma ne preparerà la lettera di autorizzazione con le istruzioni.', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- A draft agreement per processor: parties, service, data, clauses (a)-(h), signatures.
 (121, 10, 15, 'SELECT * FROM KIT_RESPONSABILI', NULL, 0, 0, NULL, 0, -1, 50, 0, 0, 0, 0, 0, 0),
 (121, 20, 0, 'Accordo per il trattamento dei dati personali per conto del titolare', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (121, 30, 0, 'art. 28 del Regolamento (UE) 2016/679 · bozza da completare, verificare e firmare', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (121, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 40, 9, 'Tra {TITOLARE}{RAPPRESENTANTE}, titolare del trattamento per {STUDIO}, {INDIRIZZO} (di seguito "titolare"), e {SOGGETTO}, con sede in ________________________, responsabile del trattamento (di seguito "responsabile"), si conviene quanto segue.', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 50, 10, '1. Oggetto e durata', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 57, 8, NULL, 'Arial', 3, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 60, 9, 'Il responsabile tratta dati personali per conto del titolare al solo scopo di fornirgli il servizio: {SERVIZIO}. L''accordo vale per tutta la durata del contratto di servizio tra le parti e cessa con esso; gli obblighi di riservatezza e quelli della lettera g) del punto 3 restano anche dopo.', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 70, 10, '2. Dati, persone interessate e luogo del trattamento', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 77, 8, NULL, 'Arial', 3, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 80, 9, '{DATI} Luogo del trattamento: {SEDE}. {TRASFERIMENTO}', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 90, 10, '3. Obblighi del responsabile (art. 28, par. 3)', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 100, 10, 'a) Tratta i dati soltanto su istruzione documentata del titolare, anche per i trasferimenti fuori dall''Unione europea, salvo che lo richieda il diritto dell''Unione o italiano; in tal caso informa prima il titolare, se la legge non lo vieta.\nb) Garantisce che le persone autorizzate a trattare i dati si siano impegnate alla riservatezza o abbiano un obbligo legale di riservatezza.\nc) Adotta le misure di sicurezza richieste dall''art. 32, adeguate al rischio: tra queste il controllo degli accessi, le copie di sicurezza, il ripristino tempestivo e, dove serve, la cifratura.\nd) Ricorre a un altro responsabile soltanto alle condizioni del punto 4.\ne) Assiste il titolare, con misure tecniche e organizzative adeguate, nel rispondere alle richieste degli interessati che esercitano i loro diritti (artt. 15-22) e gli trasmette subito quelle che riceve.\nf) Assiste il titolare negli obblighi degli artt. 32-36: sicurezza del trattamento, notifica e comunicazione delle violazioni (punto 5), valutazione d''impatto e consultazione preventiva.\ng) Alla fine del servizio, a scelta del titolare, cancella o restituisce tutti i dati personali e cancella le copie esistenti, salvo che la legge ne imponga la conservazione, e lo conferma per iscritto.\nh) Mette a disposizione del titolare le informazioni necessarie a dimostrare il rispetto di questi obblighi e consente e contribuisce alle verifiche, comprese le ispezioni, svolte dal titolare o da un suo incaricato. Informa subito il titolare se ritiene che un''istruzione violi il Regolamento o altre norme sulla protezione dei dati.', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 110, 10, '4. Altri responsabili', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 117, 8, NULL, 'Arial', 3, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 120, 9, 'Il responsabile non ricorre a un altro responsabile senza l''autorizzazione scritta, specifica o generale, del titolare; con un''autorizzazione generale gli comunica prima ogni aggiunta o sostituzione, alla quale il titolare può opporsi. Impone all''altro responsabile, con un contratto, gli stessi obblighi di questo accordo e ne risponde verso il titolare (art. 28, parr. 2 e 4).', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 125, 10, 'Altri responsabili autorizzati alla firma: ______________________________________________', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 130, 10, '5. Violazioni dei dati', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 137, 8, NULL, 'Arial', 3, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 140, 9, 'Il responsabile informa il titolare senza ingiustificato ritardo, e comunque entro 24 ore da quando ne viene a conoscenza, di ogni violazione dei dati trattati per suo conto (art. 33, par. 2), con le informazioni che servono al titolare per valutarla e, se necessario, notificarla al Garante entro 72 ore. Recapito del titolare: {RECAPITO}.', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 150, 10, '6. Istruzioni', 'Arial Bold', 11, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 157, 8, NULL, 'Arial', 3, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 160, 9, 'Le istruzioni del titolare sono quelle di questo accordo e del contratto di servizio; ogni altra istruzione è data per iscritto, anche per posta elettronica.', 'Arial', 9, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (121, 170, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 180, 10, 'Luogo e data ______________________________', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 190, 8, NULL, 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 200, 10, 'Il titolare del trattamento\n{FIRMA_TITOLARE}\n\n______________________________', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 210, 10, 'Il responsabile del trattamento\n{SOGGETTO}\n\n______________________________', 'Arial', 9, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 220, 8, NULL, 'Arial', 12, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (121, 230, 9, 'Bozza preparata dallo studio con le risposte del questionario: prima della firma va completata con la sede del responsabile e gli altri responsabili che usa, e confrontata con il contratto di servizio. Se il responsabile propone un proprio accordo, verificare che contenga almeno i punti 3, 4 e 5.', 'Arial Italic', 8, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

 (122, 10, 15, 'SELECT * FROM KIT_NESSUN_RESPONSABILE', NULL, 0, 0, NULL, 0, -1, 50, 0, 0, 0, 0, 0, 0),
 (122, 20, 0, 'Accordi con i responsabili del trattamento', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (122, 30, 0, '{STUDIO} · {INDIRIZZO}', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (122, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (122, 40, 9, 'Secondo le risposte del questionario nessun soggetto esterno tratta dati personali per conto dello studio: non ci sono accordi da stipulare (art. 28 del Regolamento). Se lo studio si affida a un fornitore che accede ai dati (software house, assistenza informatica, servizi in rete, consulente per le paghe, archiviazione), va indicato nel questionario: il programma ne preparerà l''accordo.', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),

-- The breach register: the same table as the DPS's, for both states of its question.
 (131, 10, 15, 'SELECT * FROM KIT_STUDIO', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (131, 20, 0, 'Registro delle violazioni dei dati personali', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (131, 30, 0, 'art. 33, par. 5, del Regolamento (UE) 2016/679 · {STUDIO} · aggiornato al {OGGI}', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (131, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (131, 40, 9, 'Il registro documenta ogni violazione dei dati personali, anche quando non è stata notificata: i fatti, le conseguenze e i provvedimenti adottati, così che il Garante possa verificare il rispetto dell''art. 33. La notifica al Garante si fa senza ingiustificato ritardo e, ove possibile, entro 72 ore da quando il titolare è venuto a conoscenza della violazione; se il rischio per le persone è elevato, anche queste sono avvisate (art. 34).', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (131, 50, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 50, 0, 1, 0),
 (131, 60, 4, NULL, 'Arial Bold', 10, 0, 'Arial', 8, 0, 50, 495, 0, 50, 0, 0, 0),

-- The requests register.
 (141, 10, 15, 'SELECT * FROM KIT_STUDIO', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (141, 20, 0, 'Registro delle richieste degli interessati', 'Arial Bold', 15, 1, NULL, 0, 55, 50, 495, 0, 0, 0, 0, 0),
 (141, 30, 0, 'artt. 12 e 15-22 del Regolamento (UE) 2016/679 · {STUDIO} · aggiornato al {OGGI}', 'Arial Italic', 9, 1, NULL, 0, 78, 50, 495, 0, 0, 0, 0, 0),
 (141, 35, 8, NULL, 'Arial', 14, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (141, 40, 9, 'Ogni richiesta con cui un interessato esercita i suoi diritti (accesso e copia dei dati, rettifica, cancellazione, limitazione, portabilità, opposizione, revoca del consenso) è annotata con il giorno in cui è arrivata e con la risposta. Lo studio risponde senza ingiustificato ritardo e al più tardi entro un mese; il termine si può prorogare di due mesi se la richiesta è complessa o le richieste sono numerose, informandone l''interessato entro il primo mese (art. 12, par. 3).', 'Arial', 10, 0, NULL, 0, 0, 50, 495, 0, 0, 0, 0, 0),
 (141, 45, 8, NULL, 'Arial', 6, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (141, 50, 15, 'SELECT * FROM KIT_RICHIESTE', NULL, 0, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (141, 60, 10, '{TITOLO}', 'Arial Bold', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0),
 (141, 70, 10, '{DETTAGLI}', 'Arial', 10, 0, NULL, 0, 0, 50, 0, 0, 0, 0, 0, 0);

-- Headings stay with what follows them.
UPDATE pdf_dati SET con_successivo = 1
  WHERE id_pagina_pdf BETWEEN 101 AND 199 AND Tipo = 10 AND nome_font = 'Arial Bold';

-- "\n" in the stored texts becomes a real line break.
UPDATE pdf_dati SET testo = replace(testo, '\n', char(13, 10)) WHERE id_pagina_pdf BETWEEN 101 AND 199;
