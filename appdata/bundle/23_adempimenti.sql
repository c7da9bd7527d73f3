-- What a medical office must also cover beyond the core questionnaire: joint controllers, the
-- legal basis under the national health service, retention terms, system administrators,
-- disposal of media and the restore-time objective, further physical measures, video
-- surveillance, improper access by authorised staff (a threat of its own), the services that
-- still need the patient's consent, rights and notices, the DPO's contact. Question ids 70-99
-- (answers id x 100 + n); each new question is spliced into the chain after the question it
-- follows, and the numbers shown are then recounted along the chain.
-- Loaded after 22_azioni.sql: this file replaces "\n" in its own texts at the end.

INSERT INTO DOMANDE (DOMANDA_ID, Sezione, Testo_Domanda, Spiegazione_Domanda, Min_Risposte, Max_Risposte,
                     TESTO_DOMANDA_PDF) VALUES
 (70, 'Lo studio e il titolare', 'Lo studio condivide cartelle e programmi con altri titolari?',
  'Sono contitolari i medici che decidono insieme perché e come trattare i dati, per esempio in uno studio associato o in una medicina di gruppo che condivide cartelle e gestionale (art. 26 del Regolamento). Chi condivide solo i locali o la segreteria, con cartelle separate, resta titolare da solo.',
  1, 1, 'Contitolari del trattamento (art. 26):'),
 (71, 'Registro dei trattamenti', 'Lo studio cura i pazienti in convenzione con il Servizio sanitario nazionale?',
  'La risposta decide la base giuridica proposta per la cartella clinica. Per il medico di medicina generale e il pediatra di libera scelta convenzionati la cura si fonda anche sull''obbligo di legge e sul compito di interesse pubblico (art. 6, par. 1, lett. c) ed e)), accanto all''art. 9, par. 2, lett. h), e par. 3.',
  1, 1, 'Base giuridica della cura:'),
 (72, 'Registro dei trattamenti', 'Lo studio conserva dati con tempi di conservazione particolari?',
  'Le immagini radiologiche si conservano per almeno dieci anni (d.m. 14 febbraio 1997) e diventano una riga del registro; per le cartelle dei minori il termine si conta dalla maggiore età. Nessuna spunta se non ricorrono.',
  0, 0, 'Tempi di conservazione particolari:'),
 (73, 'Misure di sicurezza: computer', 'Chi amministra i computer e il gestionale, e come è controllato?',
  'Amministratore di sistema è chi gestisce computer, rete o gestionale con privilegi elevati o da remoto: la software house, il tecnico, a volte un collaboratore. Il provvedimento del Garante del 27 novembre 2008 è anteriore al Regolamento, ma resta il riferimento per queste misure.',
  1, 0, 'Chi amministra i sistemi e come è controllato:'),
 (74, 'Misure di sicurezza: carta e locali', 'Nello studio ci sono telecamere di videosorveglianza?',
  'Le telecamere riprendono persone e quindi trattano dati personali. Se ci sono, la domanda seguente chiede informativa, conservazione delle immagini e, quando riprendono il personale, le garanzie dello Statuto dei lavoratori.',
  1, 1, 'Telecamere nello studio:'),
 (75, 'Misure di sicurezza: carta e locali', 'Come è gestita la videosorveglianza?',
  'Il Regolamento non fissa un termine di conservazione delle immagini: le linee guida europee n. 3/2019 parlano di pochi giorni e chiedono una motivazione oltre le 72 ore, il Garante (8 aprile 2010) indicava 24 ore. Le telecamere che possono riprendere il personale richiedono prima un accordo sindacale o l''autorizzazione dell''Ispettorato del lavoro (art. 4 della legge n. 300 del 1970).',
  1, 0, 'Gestione della videosorveglianza:'),
 (76, 'Misure di sicurezza: computer', 'Come si dismettono computer e supporti, e in quanto tempo si torna operativi?',
  'Un disco buttato o dato in riparazione conserva i dati anche se i file sono stati cancellati (provvedimento del Garante del 13 ottobre 2008). Il Regolamento chiede di ripristinare tempestivamente i dati (art. 32, par. 1, lett. c)) senza fissare un numero: 24 ore sono una scelta prudente per uno studio che lavora ogni giorno.',
  1, 0, 'Supporti che lasciano lo studio e ripristino dopo un guasto:'),
 (77, 'Misure di sicurezza: carta e locali', 'Quali altre misure fisiche e organizzative sono in atto?',
  'Spuntare le misure in atto. Gli argomenti della formazione sono proposti e si possono cambiare.',
  0, 0, 'Misure in atto:'),
 (78, 'Valutazione dei rischi', 'Minaccia 9: accesso indebito da parte di chi è autorizzato.',
  'Un collaboratore o un medico dello studio consulta cartelle che non gli servono per il suo lavoro, per curiosità o per altri scopi. Pesano le autorizzazioni per mansione, le credenziali personali e il registro degli accessi del gestionale.',
  0, 0, 'Minaccia 9: accesso indebito ai dati da parte di persone autorizzate'),
 (79, 'Informativa e diritti', 'Lo studio offre servizi per i quali serve il consenso del paziente?',
  'Per la cura non serve il consenso, ma il Garante lo chiede ancora per i referti online, il dossier sanitario e la consultazione del Fascicolo Sanitario Elettronico (provvedimento n. 55 del 7 marzo 2019). Il Fascicolo è alimentato anche senza consenso dal 2020.',
  1, 0, 'Servizi per i quali serve il consenso del paziente:'),
 (80, 'Informativa e diritti', 'Quali regole valgono per copie, opposizioni, minori e violazioni?',
  'La prima copia dei propri dati è gratuita (art. 15, par. 3). Spuntare le regole che lo studio applica.',
  0, 0, 'Copie, opposizioni, pazienti minori e notifiche:'),
 (81, 'DPIA e DPO', 'Come sono resi noti i dati di contatto del DPO?',
  'I dati di contatto del responsabile della protezione dei dati si pubblicano e si comunicano al Garante (art. 37, par. 7) con la procedura telematica del suo sito; nel registro il DPO compare accanto al titolare.',
  1, 0, 'Dati di contatto del responsabile della protezione dei dati:');

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, FORMATO,
                      WIDHT_EXE, RISPOSTA_HELP, TESTO_RISPOSTE_PDF) VALUES
 (7001, 70, 4, 'No, lo studio ha un solo titolare', 0, 1, 1, 0, NULL, 'Lo studio ha un solo titolare del trattamento.'),
 (7002, 70, 4, 'Sì, con un accordo scritto tra contitolari:', 1, 1, 1, 5000, 'I contitolari e che cosa condividono', 'Contitolari del trattamento, con accordo scritto (art. 26): {RISPOSTA}. Il contenuto essenziale dell''accordo è a disposizione dei pazienti.'),
 (7003, 70, 4, 'Sì, ma l''accordo non è ancora scritto:', 1, 1, 1, 5000, 'I contitolari e che cosa condividono', 'Contitolari del trattamento (art. 26): {RISPOSTA}. L''accordo non è ancora scritto.'),

 (7101, 71, 4, 'Sì, medico di medicina generale o pediatra convenzionato', 0, 1, 1, 0, NULL, 'Lo studio cura i pazienti in convenzione con il Servizio sanitario nazionale: la cura si fonda anche sull''obbligo di legge e sul compito di interesse pubblico (art. 6, par. 1, lett. c) ed e)), accanto all''art. 9, par. 2, lett. h), e par. 3.'),
 (7102, 71, 4, 'In parte: in convenzione e in libera professione', 0, 1, 1, 0, NULL, 'Lo studio cura i pazienti sia in convenzione con il Servizio sanitario nazionale sia in libera professione: la cura si fonda sul rapporto con il paziente, sull''obbligo di legge e sul compito di interesse pubblico (art. 6, par. 1, lett. b), c) ed e)), accanto all''art. 9, par. 2, lett. h), e par. 3.'),
 (7103, 71, 4, 'No, solo in libera professione', 0, 1, 1, 0, NULL, 'Lo studio cura i pazienti in libera professione: la cura si fonda sul rapporto con il paziente (art. 6, par. 1, lett. b)), accanto all''art. 9, par. 2, lett. h), e par. 3.'),

 (7201, 72, 1, 'Immagini radiologiche (radiografie, ortopantomografie)', 0, 0, 1, 0, 'Diventano una riga del registro', 'Le immagini radiologiche si conservano per almeno dieci anni (d.m. 14 febbraio 1997).'),
 (7202, 72, 1, 'Cartelle di pazienti minori', 0, 0, 1, 0, 'La legge non fissa un termine per i minori: contare i dieci anni dalla maggiore età tiene conto che il paziente può far valere i suoi diritti da adulto', 'Le cartelle dei pazienti minori si conservano fino alla maggiore età e poi per dieci anni.'),

 (7301, 73, 1, 'La software house, anche da remoto', 0, 0, 1, 0, 'Ne è anche responsabile del trattamento', 'La software house accede come amministratore, anche da remoto.'),
 (7302, 73, 1, 'Un tecnico informatico esterno', 0, 0, 1, 0, 'Ne è anche responsabile del trattamento', 'Un tecnico informatico esterno accede come amministratore.'),
 (7303, 73, 1, 'Un collaboratore dello studio:', 1, 1, 1, 3000, 'Nome e cognome', 'È amministratore di sistema un collaboratore dello studio: {RISPOSTA}.'),
 (7304, 73, 1, 'Solo il titolare', 0, 0, 1, 0, NULL, 'Solo il titolare amministra i computer e il gestionale.'),
 (7305, 73, 1, 'Designazione scritta individuale, con le funzioni', 0, 0, 1, 0, NULL, 'Ogni amministratore è designato per iscritto, individualmente, con l''elenco delle funzioni attribuite.'),
 (7306, 73, 1, 'Elenco aggiornato degli amministratori', 0, 0, 1, 0, 'Per quelli esterni può tenerlo il fornitore', 'Lo studio tiene l''elenco aggiornato degli amministratori di sistema, con le funzioni di ciascuno.'),
 (7307, 73, 1, 'Accessi degli amministratori registrati per sei mesi', 0, 0, 1, 0, 'Registrazioni complete e inalterabili (access log)', 'Gli accessi degli amministratori ai sistemi sono registrati in modo completo e inalterabile, e le registrazioni sono conservate per almeno sei mesi.'),
 (7308, 73, 1, 'Verifica almeno annuale del loro operato', 0, 0, 1, 0, NULL, 'Il titolare verifica almeno una volta all''anno l''operato degli amministratori.'),
 (7309, 73, 1, 'Il gestionale registra chi apre ogni cartella', 0, 0, 1, 0, 'Registro degli accessi, controllato dal titolare', 'Il gestionale registra chi consulta o modifica ogni cartella, e il titolare controlla questo registro degli accessi.'),

 (7401, 74, 4, 'No', 0, 1, 1, 0, NULL, 'Nello studio non ci sono telecamere di videosorveglianza.'),
 (7402, 74, 4, 'Sì', 0, 1, 1, 0, NULL, 'Nello studio ci sono telecamere di videosorveglianza.'),

 (7501, 75, 1, 'Cartello con l''informativa prima della zona ripresa', 0, 0, 1, 0, 'Rinvia all''informativa completa', 'Prima della zona ripresa è esposto un cartello con l''informativa essenziale, che rinvia all''informativa completa.'),
 (7502, 75, 1, 'Immagini cancellate in automatico dopo ore:', 1, 1, 2, 800, 'Da 1 a 168; oltre 72 serve un motivo', 'Le immagini sono cancellate in automatico dopo {RISPOSTA} ore.'),
 (7503, 75, 1, 'Immagini visibili solo a persone autorizzate', 0, 0, 1, 0, NULL, 'Le immagini sono visibili soltanto al titolare e alle persone autorizzate.'),
 (7504, 75, 4, 'Le telecamere non riprendono il personale', 0, 1, 1, 0, NULL, 'Le telecamere non riprendono il personale.'),
 (7505, 75, 4, 'Riprendono il personale, con accordo o autorizzazione', 0, 1, 1, 0, 'Accordo sindacale o autorizzazione dell''Ispettorato del lavoro', 'Le telecamere possono riprendere il personale: sono installate dopo l''accordo con le rappresentanze sindacali o l''autorizzazione dell''Ispettorato del lavoro (art. 4 della legge 20 maggio 1970, n. 300).'),
 (7506, 75, 4, 'Riprendono il personale, senza accordo', 0, 1, 1, 0, NULL, 'Le telecamere possono riprendere il personale senza accordo sindacale né autorizzazione dell''Ispettorato del lavoro.'),

 (7601, 76, 1, 'Dati cancellati in modo sicuro prima che un disco esca', 0, 0, 1, 0, 'Vendita, rottamazione, riparazione', 'Prima che un computer, un disco o un supporto lasci lo studio (vendita, rottamazione, riparazione) i dati sono cancellati con programmi di cancellazione sicura o il supporto è distrutto (provvedimento del Garante del 13 ottobre 2008).'),
 (7602, 76, 1, 'Distruzione affidata a una ditta, con attestato', 0, 0, 1, 0, NULL, 'La distruzione dei supporti è affidata a una ditta che ne rilascia attestato.'),
 (7603, 76, 1, 'Obiettivo di ripristino dopo un guasto, in ore:', 1, 1, 2, 800, 'Da 1 a 720', 'Obiettivo di ripristino: dopo un guasto o un attacco il gestionale e i dati tornano disponibili entro {RISPOSTA} ore (art. 32, par. 1, lett. c)).'),

 (7701, 77, 1, 'Gruppo di continuità (UPS) per i computer con i dati', 0, 0, 1, 0, NULL, 'Un gruppo di continuità (UPS) protegge dai cali di tensione i computer che custodiscono i dati.'),
 (7702, 77, 1, 'Armadi ignifughi per cartelle e copie di sicurezza', 0, 0, 1, 0, NULL, 'Cartelle e copie di sicurezza sono custodite in armadi ignifughi.'),
 (7703, 77, 1, 'Vietato installare programmi senza il consenso del titolare', 0, 0, 1, 0, NULL, 'È vietato installare programmi senza il consenso del titolare o dell''assistenza informatica.'),
 (7704, 77, 1, 'La formazione tratta:', 1, 1, 1, 5000, 'Gli argomenti della formazione', 'La formazione del personale tratta: {RISPOSTA}.'),

 (7801, 78, 3, 'Probabilità', 0, 1, 1, 2500, NULL, 'Probabilità: {RISPOSTA}'),
 (7802, 78, 3, 'Impatto', 0, 1, 1, 2500, NULL, 'Impatto: {RISPOSTA}'),

 (7901, 79, 1, 'Referti consegnati online', 0, 0, 1, 0, 'Linee guida del Garante del 19 novembre 2009', 'Referti online: il servizio è facoltativo e si attiva solo con il consenso del paziente, che può sempre ritirarli di persona (linee guida del Garante del 19 novembre 2009).'),
 (7902, 79, 1, 'Dossier sanitario condiviso tra i professionisti', 0, 0, 1, 0, 'Le linee guida del 2015 sono anteriori al Regolamento: finché il Garante non le rivede conviene chiedere il consenso', 'Dossier sanitario elettronico: i professionisti dello studio condividono i dati del paziente solo con il suo consenso, e gli accessi al dossier sono registrati (linee guida del Garante del 4 giugno 2015).'),
 (7903, 79, 1, 'Consultazione del Fascicolo Sanitario Elettronico', 0, 0, 1, 0, 'Si alimenta senza consenso, si consulta con il consenso', 'Fascicolo Sanitario Elettronico: lo studio lo alimenta senza bisogno di consenso (d.l. 19 maggio 2020, n. 34) e lo consulta solo se il paziente ha dato il consenso alla consultazione (d.m. 7 settembre 2023).'),
 (7904, 79, 1, 'Consensi raccolti per iscritto e annotati', 0, 0, 1, 0, 'Con la data, come le revoche', 'I consensi sono raccolti per iscritto e annotati nella cartella con la data; le revoche sono annotate allo stesso modo.'),
 (7905, 79, 1, 'Nessuno di questi servizi', 0, 0, 1, 0, NULL, 'Lo studio non offre referti online, dossier sanitario né consultazione del Fascicolo Sanitario Elettronico.'),

 (8001, 80, 1, 'La prima copia della cartella è gratuita', 0, 0, 1, 0, 'Art. 15, par. 3', 'La prima copia della documentazione clinica richiesta dal paziente è gratuita; per le copie successive si può chiedere un contributo ragionevole (art. 15, par. 3).'),
 (8002, 80, 1, 'Opposizione all''invio delle spese al Sistema TS', 0, 0, 1, 0, 'Sistema Tessera Sanitaria', 'Il paziente può opporsi all''invio dei dati delle sue spese sanitarie al Sistema Tessera Sanitaria: l''opposizione è annotata e quei dati non sono inviati.'),
 (8003, 80, 1, 'Minori: i diritti li esercitano i genitori o il tutore', 0, 0, 1, 0, NULL, 'Per i pazienti minori i diritti sono esercitati da chi ha la responsabilità genitoriale o dal tutore.'),
 (8004, 80, 1, 'Violazioni notificate con la procedura online del Garante', 0, 0, 1, 0, NULL, 'Le violazioni si notificano al Garante con la procedura telematica disponibile sul suo sito.'),

 (8101, 81, 1, 'Pubblicati nell''informativa e sul sito dello studio', 0, 0, 1, 0, NULL, 'I dati di contatto del DPO sono pubblicati nell''informativa e sul sito dello studio.'),
 (8102, 81, 1, 'Comunicati al Garante con la procedura online, il:', 1, 1, 4, 1500, 'Nel formato GG/MM/AAAA', 'I dati di contatto del DPO sono stati comunicati al Garante con la procedura telematica il {RISPOSTA} (art. 37, par. 7).'),
 (8103, 81, 1, 'Non ancora comunicati al Garante', 0, 0, 1, 0, NULL, 'I dati di contatto del DPO non sono ancora stati comunicati al Garante.');

-- Lists, defaults and limits.
UPDATE RISPOSTE SET Origine_dati = 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''PROBABILITA'' ORDER BY ID' WHERE RISPOSTA_ID = 7801;
UPDATE RISPOSTE SET Origine_dati = 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''IMPATTO'' ORDER BY ID' WHERE RISPOSTA_ID = 7802;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '4' WHERE DOMANDA_ID = 78;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '168' WHERE RISPOSTA_ID = 7502;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '720' WHERE RISPOSTA_ID = 7603;
UPDATE RISPOSTE SET Valore_Minimo = '25/05/2018' WHERE RISPOSTA_ID = 8102;
INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES
  ('VIDEO_ORE_CONSERVAZIONE', '24'),
  ('RIPRISTINO_ORE', '24'),
  ('FORMAZIONE_CONTENUTI', 'segreto professionale e riservatezza; uso delle credenziali; posta elettronica, allegati e messaggi truffa; riconoscimento e segnalazione delle violazioni; richieste dei pazienti');
UPDATE RISPOSTE SET VALORE_DEFAULT = 'VIDEO_ORE_CONSERVAZIONE' WHERE RISPOSTA_ID = 7502;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'RIPRISTINO_ORE' WHERE RISPOSTA_ID = 7603;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'FORMAZIONE_CONTENUTI' WHERE RISPOSTA_ID = 7704;

-- Declarations.
UPDATE RISPOSTE SET RISPOSTA_WARNING = CASE RISPOSTA_ID
  WHEN 7003 THEN 'Il titolare dichiara che lo studio condivide cartelle o programmi con altri titolari senza un accordo scritto e si impegna a stipularlo con i contitolari, mettendone il contenuto essenziale a disposizione dei pazienti, entro novanta giorni.'
  WHEN 7506 THEN 'Il titolare dichiara che le telecamere possono riprendere il personale senza l''accordo o l''autorizzazione previsti dall''art. 4 della legge 20 maggio 1970, n. 300, e si impegna a spegnerle o a orientarle altrove finché non li avrà ottenuti.'
  WHEN 8103 THEN 'Il titolare dichiara che i dati di contatto del DPO non sono ancora stati comunicati al Garante e si impegna a comunicarli con la procedura telematica entro trenta giorni.'
  END
  WHERE RISPOSTA_ID IN (7003, 7506, 8103);

-- The ratings speak in words at both ends of each scale.
UPDATE RISPOSTE SET RISPOSTA_HELP = 'Da 1 (improbabile) a 4 (quasi certo)'
  WHERE DOMANDA_ID IN (SELECT DOMANDA_ID FROM RISCHI) AND RISPOSTA_ID % 100 = 1;
UPDATE RISPOSTE SET RISPOSTA_HELP = 'Da 1 (limitato) a 4 (gravissimo)'
  WHERE DOMANDA_ID IN (SELECT DOMANDA_ID FROM RISCHI) AND RISPOSTA_ID % 100 = 2;

-- The legal basis of care follows the answer on the national health service: a basis still at
-- one of the proposed values is replaced, one the user wrote is kept.
CREATE TEMP TABLE T_BASI (RISPOSTA_ID INTEGER PRIMARY KEY, BASE TEXT);
INSERT INTO T_BASI VALUES
 (7101, 'Cura nel SSN: art. 6, par. 1, lett. c) ed e); art. 9, par. 2, lett. h), e par. 3'),
 (7102, 'Cura nel SSN e privata: art. 6, par. 1, lett. b), c) ed e); art. 9, par. 2, lett. h), e par. 3'),
 (7103, 'Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h), e par. 3');
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE TRATTAMENTI SET BASE_GIURIDICA = ' || quote((SELECT BASE FROM T_BASI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID))
  || ' WHERE CODICE = ''CARTELLE'' AND BASE_GIURIDICA IN (' || (SELECT group_concat(quote(BASE), ', ') FROM T_BASI) || ')'
  WHERE RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM T_BASI);
INSERT INTO ELENCHI (ID, ELENCO, VALORE) SELECT 1108 + RISPOSTA_ID - 7101, 'BASI_GIURIDICHE', BASE FROM T_BASI WHERE RISPOSTA_ID < 7103;
DROP TABLE T_BASI;
-- The type of office proposes the answer, until it is given: a GP or a paediatrician works with
-- the national health service.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = CASE WHEN RISPOSTA_ID = '
  || CASE WHEN RISPOSTA_ID IN (201, 202) THEN 7101 ELSE 7103 END || ' THEN 1 ELSE 0 END'
  || ' WHERE DOMANDA_ID = 71 AND NOT EXISTS (SELECT * FROM DOMANDE WHERE DOMANDA_ID = 71 AND DOMANDA_SELEZIONATA <> 0)'
  WHERE DOMANDA_ID = 2 AND IFNULL(AZIONI_DA_ESEGUIRE_SE_SELEZIONATA, '') = '';

-- Retention: radiological images are a row of the record of their own; minors' records count
-- their ten years from majority. Values the user changed are left alone.
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
    'AGGIUNGI:SELECT * FROM TRATTAMENTI WHERE CODICE = ''RADIOLOGIA''|INSERT INTO TRATTAMENTI (CODICE, DESCRIZIONE, FINALITA,'
    || ' BASE_GIURIDICA, INTERESSATI, CATEGORIE, DESTINATARI, TRASFERIMENTI, CONSERVAZIONE, STRUMENTI, ATTIVO) VALUES (''RADIOLOGIA'','
    || ' ''Immagini radiologiche'', ''Diagnosi e documentazione delle prestazioni radiologiche'','
    || ' IFNULL((SELECT BASE_GIURIDICA FROM TRATTAMENTI WHERE CODICE = ''CARTELLE''),'
    || ' ''Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h), e par. 3''), ''Pazienti'','
    || ' ''Anagrafici, di contatto e relativi alla salute'', ''Il paziente; altri medici che lo curano, su sua richiesta'', ''Nessuno'','
    || ' ''Almeno 10 anni (d.m. 14 febbraio 1997)'', IFNULL((SELECT CASE RISPOSTA_ID WHEN 601 THEN ''Solo carta'' WHEN 603 THEN'
    || ' ''Solo computer'' ELSE ''Carta e computer'' END FROM RISPOSTE WHERE DOMANDA_ID = 6 AND RISPOSTA_SELEZIONATA <> 0),'
    || ' ''Carta e computer''), 1)|UPDATE TRATTAMENTI SET ATTIVO = 1 WHERE CODICE = ''RADIOLOGIA''',
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = 'UPDATE TRATTAMENTI SET ATTIVO = 0 WHERE CODICE = ''RADIOLOGIA'''
  WHERE RISPOSTA_ID = 7201;
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
    'UPDATE TRATTAMENTI SET CONSERVAZIONE = ''10 anni dall''''ultima prestazione; per i minori, 10 anni dalla maggiore età'''
    || ' WHERE CODICE = ''CARTELLE'' AND CONSERVAZIONE = ''10 anni dall''''ultima prestazione'''
    || '\nUPDATE TRATTAMENTI SET INTERESSATI = ''Pazienti, anche minori, e chi ne ha la responsabilità'''
    || ' WHERE CODICE = ''CARTELLE'' AND INTERESSATI = ''Pazienti''',
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA =
    'UPDATE TRATTAMENTI SET CONSERVAZIONE = ''10 anni dall''''ultima prestazione'''
    || ' WHERE CODICE = ''CARTELLE'' AND CONSERVAZIONE = ''10 anni dall''''ultima prestazione; per i minori, 10 anni dalla maggiore età'''
  WHERE RISPOSTA_ID = 7202;
INSERT INTO ELENCHI (ID, ELENCO, VALORE) VALUES
 (1506, 'CONSERVAZIONE', 'Almeno 10 anni (d.m. 14 febbraio 1997)'),
 (1507, 'CONSERVAZIONE', '10 anni dall''ultima prestazione; per i minori, 10 anni dalla maggiore età');

-- Administrators from outside are processors too: their boxes tick them in question 29.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = ' || CASE RISPOSTA_ID WHEN 7301 THEN 2901 ELSE 2902 END
  || '\nUPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 0 WHERE RISPOSTA_ID = 2907'
  WHERE RISPOSTA_ID IN (7301, 7302);

-- Threat 9, improper access by authorised staff: rated like the others (the scripts of threat 1
-- with its own question), with its measures; the review grid shows one row more.
INSERT INTO RISCHI (ID, CODICE, NUMERO, DOMANDA_ID, MINACCIA) VALUES
 (9, 'ABUSI', 9, 78, 'Accesso indebito ai dati da parte di persone autorizzate');
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  replace((SELECT s.AZIONI_DA_ESEGUIRE_SE_SELEZIONATA FROM RISPOSTE s WHERE s.RISPOSTA_ID = 3100 + RISPOSTE.RISPOSTA_ID % 100),
          'DOMANDA_ID = 31', 'DOMANDA_ID = 78')
  WHERE DOMANDA_ID = 78;
UPDATE DOMANDE SET Max_Risposte = (SELECT COUNT(*) FROM RISCHI) WHERE DOMANDA_ID = 39;
INSERT INTO MISURE_RISCHIO (CODICE, RISPOSTA_ID, MISURA) VALUES
 ('ABUSI', 7309, 'registro degli accessi del gestionale'),
 ('ABUSI', 1301, 'autorizzazioni individuali'),
 ('ABUSI', 1302, 'autorizzazioni per mansione'),
 ('ABUSI', 1701, 'credenziali personali'),
 ('ABUSI', 1401, 'istruzioni scritte'),
 ('ABUSI', 7902, 'accessi al dossier registrati'),
 ('PERDITA', 7701, 'gruppo di continuità'),
 ('CARTA', 7702, 'armadi ignifughi'),
 ('MALWARE', 7703, 'divieto di installare programmi'),
 ('FURTO', 7601, 'cancellazione sicura alla dismissione'),
 ('FORNITORI', 7307, 'accessi degli amministratori registrati'),
 ('FORNITORI', 7305, 'amministratori designati per iscritto');

-- Free texts that may describe patients stay out of the profile sent to the data service: the
-- notes on the assessment, the plan, the breaches of the year, the outcome of the DPIA.
INSERT INTO ESPORTAZIONE_ESCLUSE (RISPOSTA_ID) VALUES (4002), (4101), (4502), (4602);

-- Conditions: administrators and disposal only with computers; the details of video
-- surveillance only with cameras; the DPO's contact only with a DPO.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 601, CONDIZIONE = 4 WHERE DOMANDA_ID IN (73, 76);
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 7402, CONDIZIONE = 0 WHERE DOMANDA_ID = 75;
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 4702, CONDIZIONE = 0 WHERE DOMANDA_ID = 81;
-- Saving the activities again asks the basis of care again, so that a record row added then gets it.
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 7 WHERE DOMANDA_ID = 71;

-- The chain: each new question goes after the question DOPO of the existing chain, in RANGO
-- order when several follow the same one; then back, next and the numbers shown follow the
-- new order.
CREATE TEMP TABLE T_INSERISCI (DOMANDA_ID INTEGER PRIMARY KEY, DOPO INTEGER, RANGO INTEGER);
INSERT INTO T_INSERISCI VALUES
 (70, 5, 1), (71, 7, 1), (72, 7, 2), (73, 23, 1), (76, 23, 2), (77, 28, 1), (74, 28, 2), (75, 28, 3),
 (78, 38, 1), (79, 43, 1), (80, 43, 2), (81, 47, 1);
CREATE TEMP TABLE T_POSIZIONE (DOMANDA_ID INTEGER PRIMARY KEY, POSIZIONE REAL);
WITH RECURSIVE catena(id, n) AS (
  SELECT 1, 1
  UNION ALL SELECT d.Domanda_Next, catena.n + 1 FROM DOMANDE d JOIN catena ON d.DOMANDA_ID = catena.id WHERE d.Domanda_Next > 0)
INSERT INTO T_POSIZIONE SELECT id, n FROM catena;
INSERT INTO T_POSIZIONE SELECT i.DOMANDA_ID, p.POSIZIONE + i.RANGO / 100.0
  FROM T_INSERISCI i JOIN T_POSIZIONE p ON p.DOMANDA_ID = i.DOPO;
CREATE TEMP TABLE T_ORDINE AS SELECT DOMANDA_ID,
  ROW_NUMBER() OVER (ORDER BY POSIZIONE) AS N,
  LAG(DOMANDA_ID) OVER (ORDER BY POSIZIONE) AS PRIMA,
  LEAD(DOMANDA_ID) OVER (ORDER BY POSIZIONE) AS POI
  FROM T_POSIZIONE;
UPDATE DOMANDE SET
  NUMERO = (SELECT N FROM T_ORDINE o WHERE o.DOMANDA_ID = DOMANDE.DOMANDA_ID),
  Domanda_Back = (SELECT IFNULL(PRIMA, DOMANDA_ID) FROM T_ORDINE o WHERE o.DOMANDA_ID = DOMANDE.DOMANDA_ID),
  Domanda_Next = (SELECT IFNULL(POI, -1) FROM T_ORDINE o WHERE o.DOMANDA_ID = DOMANDE.DOMANDA_ID)
  WHERE DOMANDA_ID IN (SELECT DOMANDA_ID FROM T_ORDINE);
DROP TABLE T_ORDINE;
DROP TABLE T_POSIZIONE;
DROP TABLE T_INSERISCI;

-- "\n" in this file's texts becomes a real line break.
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_SE_SELEZIONATA, '\n', char(13, 10)),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_NON_SELEZIONATA, '\n', char(13, 10))
  WHERE DOMANDA_ID >= 70 OR DOMANDA_ID = 2;
