-- The questionnaire for a small medical office: questions, answers, branching, resets, limits,
-- declarations and action scripts. Question ids run from 1 in display order and answer ids are
-- question id x 100 + n, so that a reference reads as "question 21, answer 1" = 2101.
-- In the long texts "\n" stands for a line break (CR LF); it is replaced at the end of the file.
-- Texts printed in the document are broken by hand: the document writes them line by line.

INSERT INTO DOMANDE (DOMANDA_ID, Sezione, Testo_Domanda, Spiegazione_Domanda, Min_Risposte, Max_Risposte,
                     TESTO_DOMANDA_PDF) VALUES
-- Lo studio e il titolare
 (1, 'Lo studio e il titolare', 'Indicare i dati dello studio.',
  'Questi dati compaiono sul frontespizio del documento programmatico sulla sicurezza (DPS), redatto secondo il {NORMA_RIFERIMENTO} e il suo allegato B.',
  0, 0, 'Dati identificativi dello studio:'),
 (2, 'Lo studio e il titolare', 'Di che tipo di studio si tratta?',
  'Scegliere la voce che descrive meglio l''attività. Per gli studi specialistici indicare la specialità.',
  1, 1, 'Attività svolta:'),
 (3, 'Lo studio e il titolare', 'Chi è il titolare del trattamento?',
  'Il titolare è chi decide le finalità e i modi del trattamento dei dati: di norma il medico che esercita nello studio o il legale rappresentante della società che lo gestisce.',
  0, 0, 'Titolare del trattamento:'),
 (4, 'Lo studio e il titolare', 'Quante persone lavorano nello studio, titolare compreso?',
  'Contare tutte le persone che vedono dati dei pazienti: medici, assistenti, personale di segreteria, anche a tempo parziale.',
  0, 0, 'Persone che operano nello studio:'),
 (5, 'Lo studio e il titolare', 'Chi sostituisce il titolare quando è assente?',
  'La domanda compare perché nello studio lavora soltanto il titolare.',
  1, 1, 'Sostituzione del titolare in caso di assenza:'),
 (6, 'Lo studio e il titolare', 'Chi segue l''applicazione delle misure di sicurezza?',
  'Il titolare può seguire direttamente le misure oppure designare per iscritto un responsabile del trattamento che le faccia applicare.',
  1, 0, 'Applicazione delle misure di sicurezza:'),
 (7, 'Lo studio e il titolare', 'Indicare il responsabile del trattamento.',
  'La designazione del responsabile va fatta per iscritto e deve indicare i compiti affidati.',
  0, 0, 'Responsabile del trattamento designato:'),
-- I trattamenti
 (8, 'I trattamenti', 'Quali trattamenti di dati personali si svolgono nello studio?',
  'Spuntare tutte le attività svolte. Alla domanda seguente si potrà completare l''elenco con finalità, categorie di dati e strumenti.',
  1, 0, 'Trattamenti svolti nello studio:'),
 (9, 'I trattamenti', 'Completare l''elenco dei trattamenti.',
  'Per ogni trattamento indicare la finalità, le categorie di dati e gli strumenti usati; spuntare la colonna "Dati sanitari" se il trattamento riguarda lo stato di salute. Si possono aggiungere altre righe.',
  1, 0, 'Elenco dei trattamenti'),
 (10, 'I trattamenti', 'Lo studio tratta dati che richiedono particolare cautela?',
  'Alcuni dati sanitari (per esempio quelli genetici o relativi all''infezione da HIV) chiedono misure più rigorose. Spuntare le voci che ricorrono; nessuna spunta se non ce ne sono.',
  0, 0, 'Dati che richiedono particolare cautela:'),
-- Compiti e responsabilità
 (11, 'Compiti e responsabilità', 'Elencare le persone incaricate del trattamento.',
  'Una riga per ogni persona, titolare escluso: nome, mansione, trattamenti che può svolgere, se usa il computer con credenziali proprie e se ha ricevuto la nomina scritta.',
  1, 10, 'Incaricati del trattamento'),
 (12, 'Compiti e responsabilità', 'Come sono stati designati gli incaricati?',
  'La designazione deve essere scritta e indicare l''ambito del trattamento consentito.',
  1, 1, 'Designazione degli incaricati:'),
 (13, 'Compiti e responsabilità', 'Quali istruzioni sono state date per iscritto agli incaricati?',
  'Spuntare gli argomenti trattati nelle istruzioni scritte consegnate al personale.',
  0, 0, 'Istruzioni scritte impartite agli incaricati:'),
-- Analisi dei rischi
 (14, 'Analisi dei rischi', 'Quali rischi legati al comportamento delle persone sono presenti?',
  'Spuntare i rischi che si ritengono possibili nello studio. Il DPS riporta i rischi individuati e le misure adottate per contrastarli.',
  0, 0, 'Rischi legati al comportamento degli operatori:'),
 (15, 'Analisi dei rischi', 'Quali eventi possono riguardare gli strumenti?',
  'Si considerano i computer, la rete, i programmi e gli archivi.',
  0, 0, 'Eventi relativi agli strumenti:'),
 (16, 'Analisi dei rischi', 'Quali eventi possono riguardare i locali e il contesto?',
  'Si considerano i locali dello studio e gli impianti.',
  0, 0, 'Eventi relativi al contesto fisico:'),
 (17, 'Analisi dei rischi', 'Come si valuta nel complesso il rischio per i dati?',
  'Tenere conto dei rischi individuati e delle misure già in atto.',
  1, 0, 'Valutazione complessiva del rischio:'),
-- Protezione dei locali
 (18, 'Protezione dei locali', 'Come sono protetti i locali dello studio?',
  'Spuntare le misure in atto.',
  0, 0, 'Protezione dei locali dall''accesso non autorizzato:'),
 (19, 'Protezione dei locali', 'Quali misure proteggono da incendio, allagamento e guasti elettrici?',
  'Spuntare le misure in atto.',
  0, 0, 'Protezione da incendio, allagamento e guasti:'),
-- Strumenti elettronici
 (20, 'Strumenti elettronici', 'Con quali strumenti sono trattati i dati?',
  'Se si usano soltanto archivi cartacei le domande sui computer e sulle copie di sicurezza saranno saltate.',
  1, 1, 'Strumenti del trattamento:'),
 (21, 'Strumenti elettronici', 'Quanti computer sono usati per trattare i dati?',
  'Contare anche i portatili. L''inventario automatico di questo computer {ESECUZIONE_INVENTORY}. Alla domanda seguente si descrive ogni computer.',
  0, 0, 'Computer usati per il trattamento:'),
 (22, 'Strumenti elettronici', 'Descrivere i computer dello studio.',
  'Una riga per computer: nome, locale in cui si trova, sistema operativo, chi lo usa, se contiene dati sanitari e se è collegato in rete. Sistema operativo rilevato su questo computer: {SistemaOperativo|Nome}.',
  1, 20, 'Elenco dei computer'),
 (23, 'Strumenti elettronici', 'Come sono collegati tra loro i computer?',
  'La domanda compare perché nello studio c''è più di un computer.',
  1, 1, 'Collegamento dei computer:'),
 (24, 'Strumenti elettronici', 'Come sono protetti i computer dagli accessi da Internet?',
  'Il firewall filtra le connessioni tra i computer e Internet: può essere nel router o nel sistema operativo.',
  1, 1, 'Protezione dagli accessi esterni:'),
 (25, 'Strumenti elettronici', 'Come si accede ai computer e ai programmi?',
  'Per trattare dati sanitari con il computer ogni incaricato deve avere credenziali personali (nome utente e password).',
  1, 1, 'Autenticazione degli incaricati:'),
 (26, 'Strumenti elettronici', 'Come sono fatte le password?',
  'La password deve avere almeno otto caratteri (o il massimo consentito dal sistema) e non contenere riferimenti facili da ricondurre all''incaricato.',
  0, 0, 'Caratteristiche delle password:'),
 (27, 'Strumenti elettronici', 'Ogni quanti mesi si cambiano le password?',
  'Per i dati sanitari la password va cambiata almeno ogni tre mesi; negli altri casi almeno ogni sei mesi.',
  0, 0, 'Cambio delle password:'),
 (28, 'Strumenti elettronici', 'Le password si cambiano a intervalli superiori a tre mesi: perché?',
  'Chi tratta dati sanitari con il computer deve cambiare la password almeno ogni tre mesi.',
  1, 1, 'Intervallo di cambio delle password:'),
 (29, 'Strumenti elettronici', 'Quali altre misure riguardano le credenziali?',
  'Spuntare le misure in atto.',
  0, 0, 'Gestione delle credenziali:'),
 (30, 'Strumenti elettronici', 'È installato un programma antivirus?',
  'L''antivirus protegge dai programmi dannosi e va aggiornato con regolarità.',
  1, 1, 'Protezione dai programmi dannosi:'),
 (31, 'Strumenti elettronici', 'Con quale frequenza si aggiorna l''antivirus?',
  'Le misure minime chiedono un aggiornamento almeno ogni sei mesi; gli antivirus moderni si aggiornano da soli ogni giorno.',
  1, 0, 'Aggiornamento dell''antivirus:'),
 (32, 'Strumenti elettronici', 'Come si aggiornano il sistema operativo e i programmi?',
  'Gli aggiornamenti correggono i difetti dei programmi: per i dati sanitari vanno installati almeno ogni sei mesi.',
  1, 0, 'Aggiornamento dei programmi:'),
 (33, 'Strumenti elettronici', 'Quali regole valgono per programmi e supporti rimovibili?',
  'Spuntare le regole in vigore nello studio.',
  0, 0, 'Programmi e supporti rimovibili:'),
-- Copie di sicurezza e ripristino
 (34, 'Copie di sicurezza e ripristino', 'Con quale frequenza si fanno le copie di sicurezza dei dati?',
  'Le misure minime chiedono una copia almeno ogni settimana.',
  1, 1, 'Frequenza delle copie di sicurezza:'),
 (35, 'Copie di sicurezza e ripristino', 'Su quali supporti si fanno le copie?',
  'Spuntare tutti i supporti usati.',
  1, 0, 'Supporti delle copie di sicurezza:'),
 (36, 'Copie di sicurezza e ripristino', 'Dove sono conservati i supporti delle copie?',
  'I supporti vanno custoditi in modo che non possano essere sottratti o danneggiati insieme ai computer.',
  1, 1, 'Custodia delle copie:'),
 (37, 'Copie di sicurezza e ripristino', 'In quanti giorni si possono ripristinare i dati?',
  'In caso di danno ai dati o ai computer il ripristino deve avvenire in tempi certi, non oltre sette giorni.',
  0, 0, 'Ripristino dei dati:'),
 (38, 'Copie di sicurezza e ripristino', 'Quante prove di ripristino si fanno ogni anno?',
  'Una prova consiste nel recuperare alcuni dati dalle copie per verificare che siano leggibili. Alla domanda seguente si pianificano le prove.',
  0, 0, 'Prove di ripristino:'),
 (39, 'Copie di sicurezza e ripristino', 'Pianificare le prove di ripristino.',
  'Indicare per ogni prova il periodo previsto; data ed esito si possono scrivere ora o a mano sul documento stampato.',
  0, 12, 'Registro delle prove di ripristino'),
-- Archivi cartacei
 (40, 'Archivi cartacei', 'Dove sono conservate le cartelle e gli altri documenti cartacei?',
  'Spuntare le misure in atto per gli archivi di carta.',
  1, 0, 'Custodia degli archivi cartacei:'),
 (41, 'Archivi cartacei', 'Chi può accedere agli archivi cartacei?',
  'Agli archivi con dati sanitari devono accedere solo persone autorizzate.',
  1, 1, 'Accesso agli archivi cartacei:'),
 (42, 'Archivi cartacei', 'Come sono trattati i documenti durante il lavoro?',
  'Spuntare le regole seguite nello studio.',
  0, 0, 'Documenti in uso:'),
-- Formazione
 (43, 'Formazione', 'Quando è prevista la formazione del personale?',
  'Gli incaricati vanno formati sui rischi e sulle misure di sicurezza.',
  1, 0, 'Interventi formativi previsti:'),
 (44, 'Formazione', 'Come si svolge la formazione?',
  'Indicare la modalità principale, le ore previste e la data del prossimo intervento.',
  0, 0, 'Modalità della formazione:'),
-- Trattamenti affidati all'esterno
 (45, 'Trattamenti affidati all''esterno', 'Lo studio affida dati dei pazienti o del personale a soggetti esterni?',
  'Per esempio laboratori, commercialista, consulente del lavoro, tecnico informatico, servizi di copia in rete.',
  1, 1, 'Trattamenti affidati all''esterno:'),
 (46, 'Trattamenti affidati all''esterno', 'Elencare i soggetti esterni.',
  'Una riga per soggetto: attività, dati affidati, se è stato nominato responsabile esterno e se ha dato garanzie scritte sulle misure di sicurezza.',
  1, 20, 'Soggetti esterni a cui sono affidati trattamenti'),
-- Dati sanitari
 (47, 'Dati sanitari', 'Come sono separati i dati sanitari dagli altri dati personali?',
  'I dati sulla salute vanno tenuti separati dagli altri dati, in modo da non rivelare lo stato di salute a chi tratta, per esempio, le fatture.',
  0, 0, 'Separazione dei dati sanitari:'),
 (48, 'Dati sanitari', 'I dati sanitari conservati nei computer sono cifrati?',
  'La cifratura rende i dati illeggibili a chi non ha la chiave, anche in caso di furto del computer o dei supporti.',
  1, 1, 'Cifratura dei dati sanitari:'),
 (49, 'Dati sanitari', 'Come si comunicano i dati sanitari ai pazienti?',
  'Spuntare le regole seguite.',
  0, 0, 'Comunicazione dei dati sanitari:'),
-- Conclusione
 (50, 'Conclusione', 'Luogo e data del documento.',
  'La data è proposta con quella di oggi. Il DPS va aggiornato ogni anno entro il 31 marzo.',
  0, 0, 'Luogo e data:'),
 (51, 'Conclusione', 'Aggiornamento e note.',
  'Indicare la data entro cui rivedere il documento ed eventuali note da riportare.',
  0, 0, 'Aggiornamento del documento:'),
 (52, 'Conclusione', 'Dichiarazione del titolare.',
  'Confermare la dichiarazione: sarà riportata nel documento sopra la firma. Premendo ">" il questionario è completo.',
  1, 1, 'Dichiarazione del titolare:');

-- The chain: every question leads to the next, the first goes back to itself, the last ends.
UPDATE DOMANDE SET NUMERO = DOMANDA_ID, Domanda_Back = max(DOMANDA_ID - 1, 1), Domanda_Next = DOMANDA_ID + 1;
UPDATE DOMANDE SET Domanda_Next = -1 WHERE DOMANDA_ID = (SELECT MAX(DOMANDA_ID) FROM DOMANDE);

-- Table questions: the grid layout file and the rows printed in the document.
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'trattamenti.json',
  SELEZIONE_X_PDF = 'SELECT DESCRIZIONE, FINALITA, CATEGORIE, STRUMENTI, SANITARI FROM TRATTAMENTI WHERE ATTIVO = 1 ORDER BY ID'
  WHERE DOMANDA_ID = 9;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'incaricati.json',
  SELEZIONE_X_PDF = 'SELECT NOMINATIVO, MANSIONE, AMBITO, ACCESSO_PC, NOMINA_SCRITTA FROM INCARICATI ORDER BY ID'
  WHERE DOMANDA_ID = 11;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'computer.json',
  SELEZIONE_X_PDF = 'SELECT NOME_PC, COLLOCAZIONE, SISTEMA_OPERATIVO, UTILIZZATORI, DATI_SANITARI, IN_RETE FROM COMPUTER ORDER BY ID'
  WHERE DOMANDA_ID = 22;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'prove_ripristino.json',
  SELEZIONE_X_PDF = 'SELECT DESCRIZIONE, PERIODO, DATA_PROVA, ESITO FROM PROVE_RIPRISTINO ORDER BY NUMERO_PROVA'
  WHERE DOMANDA_ID = 39;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'affidamenti.json',
  SELEZIONE_X_PDF = 'SELECT SOGGETTO, ATTIVITA, DATI_AFFIDATI, RESPONSABILE_ESTERNO, GARANZIE_SCRITTE FROM AFFIDAMENTI ORDER BY ID'
  WHERE DOMANDA_ID = 46;

-- Conditions (code 0 selected, 1 greater, 2 less, 3 equal, 4 not selected).
-- A lone holder names a substitute; an office with staff lists it.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 401, CONDIZIONE = 2, VALORE_CONDIZIONE = '2' WHERE DOMANDA_ID = 5;
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 401, CONDIZIONE = 1, VALORE_CONDIZIONE = '1' WHERE DOMANDA_ID IN (11, 12, 13);
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 601, CONDIZIONE = 3,
  VALORE_CONDIZIONE = 'Un responsabile designato dal titolare' WHERE DOMANDA_ID = 7;
-- Network only with more than one computer; password reasons only beyond three months.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 2101, CONDIZIONE = 1, VALORE_CONDIZIONE = '1' WHERE DOMANDA_ID = 23;
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 2701, CONDIZIONE = 1, VALORE_CONDIZIONE = '3' WHERE DOMANDA_ID = 28;
-- Antivirus updates only when there is an antivirus.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 3003, CONDIZIONE = 4 WHERE DOMANDA_ID = 31;
-- Paper archives are asked about unless the office works on computers only.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 2003, CONDIZIONE = 4 WHERE DOMANDA_ID IN (40, 41);
-- Encryption concerns computers: not asked of an office on paper only.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 2001, CONDIZIONE = 4 WHERE DOMANDA_ID = 48;
-- The list of external firms only after a yes.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 4501, CONDIZIONE = 0 WHERE DOMANDA_ID = 46;

-- Resets. Saving the question on the number of computers, of restore tests or the operations
-- sends the user back to the grid that follows it.
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 8 WHERE DOMANDA_ID = 9;
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 21 WHERE DOMANDA_ID = 22;
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 38 WHERE DOMANDA_ID = 39;
-- Choosing "paper only" or "no backups" jumps over questions answered on an earlier path: they
-- lose their mark so that the document leaves them out.
UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 2001 WHERE DOMANDA_ID BETWEEN 21 AND 34;
UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 3404 WHERE DOMANDA_ID BETWEEN 35 AND 39;
UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 4502 WHERE DOMANDA_ID = 46;

-- Answers. TESTO_RISPOSTE_PDF is the answer as the document prints it ({RISPOSTA} takes the
-- user's text); for a table question each answer is a grid column: CAPTION_RISPOSTA is the field,
-- TESTO_RISPOSTE_PDF the column header in the document.
INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, FORMATO,
                      WIDHT_EXE, RISPOSTA_HELP, TESTO_RISPOSTE_PDF) VALUES
 (101, 1, 2, 'Denominazione dello studio', 0, 1, 1, 4000, 'Il nome con cui lo studio è conosciuto', 'Denominazione: {RISPOSTA}'),
 (102, 1, 2, 'Indirizzo', 0, 1, 1, 4000, 'Via e numero civico', 'Indirizzo: {RISPOSTA}'),
 (103, 1, 2, 'CAP e comune', 0, 1, 1, 4000, 'Per esempio 40121 Bologna (BO)', 'Comune: {RISPOSTA}'),
 (104, 1, 2, 'Telefono', 0, 0, 1, 2000, 'Facoltativo', 'Telefono: {RISPOSTA}'),
 (105, 1, 2, 'Partita IVA o codice fiscale', 0, 0, 1, 2500, 'Facoltativo', 'Partita IVA o codice fiscale: {RISPOSTA}'),

 (201, 2, 4, 'Medicina generale', 0, 0, 1, 0, NULL, 'Studio di medicina generale.'),
 (202, 2, 4, 'Pediatria di libera scelta', 0, 0, 1, 0, NULL, 'Studio di pediatria di libera scelta.'),
 (203, 2, 4, 'Studio odontoiatrico', 0, 0, 1, 0, NULL, 'Studio odontoiatrico.'),
 (204, 2, 4, 'Studio specialistico in', 1, 1, 1, 3000, 'Indicare la specialità', 'Studio specialistico in {RISPOSTA}.'),
 (205, 2, 4, 'Studio associato o poliambulatorio', 0, 0, 1, 0, NULL, 'Studio associato o poliambulatorio.'),

 (301, 3, 2, 'Nome e cognome o ragione sociale', 0, 1, 1, 4000, 'Chi decide finalità e modi del trattamento', 'Titolare: {RISPOSTA}'),
 (302, 3, 3, 'Qualifica', 0, 1, 1, 3500, 'Scegliere dall''elenco o scrivere', 'Qualifica: {RISPOSTA}'),
 (303, 3, 2, 'Codice fiscale', 0, 0, 1, 2500, 'Facoltativo', 'Codice fiscale: {RISPOSTA}'),
 (304, 3, 2, 'Posta elettronica', 0, 0, 1, 3500, 'Facoltativo', 'Posta elettronica: {RISPOSTA}'),

 (401, 4, 2, 'Numero di persone', 0, 1, 2, 800, 'Un numero intero da 1 a 10', 'Nello studio operano {RISPOSTA} persone, titolare compreso.'),

 (501, 5, 4, 'Un collega sostituto:', 1, 1, 1, 3000, 'Nome del medico che sostituisce il titolare', 'In caso di assenza il titolare è sostituito da {RISPOSTA}, che riceve\nistruzioni scritte sulle misure di sicurezza.'),
 (502, 5, 4, 'Nessuno: in assenza del titolare lo studio resta chiuso', 0, 0, 1, 0, NULL, 'In assenza del titolare lo studio resta chiuso e nessuno accede ai dati.'),

 (601, 6, 3, 'Misure seguite da', 0, 1, 1, 4000, 'Scegliere dall''elenco', 'Le misure di sicurezza sono seguite da: {RISPOSTA}.'),

 (701, 7, 2, 'Nome e cognome', 0, 1, 1, 3500, 'La persona designata responsabile', 'Responsabile: {RISPOSTA}'),
 (702, 7, 2, 'Compiti affidati', 0, 0, 1, 4000, 'Per esempio: copie di sicurezza, gestione delle password', 'Compiti affidati: {RISPOSTA}'),
 (703, 7, 2, 'Data della designazione scritta', 0, 1, 4, 1500, 'Nel formato GG/MM/AAAA', 'Designato per iscritto il {RISPOSTA}.'),

 (801, 8, 1, 'Cartelle cliniche e schede dei pazienti', 0, 0, 1, 0, 'Anamnesi, diagnosi, terapie', 'Cartelle cliniche e schede dei pazienti'),
 (802, 8, 1, 'Prescrizioni, certificati e referti', 0, 0, 1, 0, NULL, 'Prescrizioni, certificati e referti'),
 (803, 8, 1, 'Prenotazione degli appuntamenti', 0, 0, 1, 0, NULL, 'Prenotazione degli appuntamenti'),
 (804, 8, 1, 'Fatturazione e contabilità', 0, 0, 1, 0, NULL, 'Fatturazione e contabilità'),
 (805, 8, 1, 'Invio telematico di ricette e certificati', 0, 0, 1, 0, 'Rapporti con il Servizio sanitario nazionale', 'Invio telematico di ricette e certificati'),
 (806, 8, 1, 'Gestione del personale dello studio', 0, 0, 1, 0, NULL, 'Gestione del personale dello studio'),
 (807, 8, 1, 'Altro trattamento:', 1, 1, 1, 3000, 'Descrivere brevemente', 'Altro trattamento:'),

 (901, 9, 2, 'DESCRIZIONE', 0, 1, 1, 0, 'Il trattamento', 'Trattamento'),
 (902, 9, 2, 'FINALITA', 0, 1, 1, 0, 'A che cosa serve', 'Finalità'),
 (903, 9, 3, 'CATEGORIE', 0, 1, 1, 0, 'Quali dati si trattano', 'Categorie di dati'),
 (904, 9, 3, 'STRUMENTI', 0, 1, 1, 0, 'Con quali strumenti', 'Strumenti'),
 (905, 9, 1, 'SANITARI', 0, 0, 1, 0, 'Il trattamento riguarda dati sanitari', 'Sanitari'),

 (1001, 10, 1, 'Dati genetici', 0, 0, 1, 0, NULL, 'Dati genetici'),
 (1002, 10, 1, 'Infezione da HIV', 0, 0, 1, 0, NULL, 'Infezione da HIV'),
 (1003, 10, 1, 'Tossicodipendenza o alcolismo', 0, 0, 1, 0, NULL, 'Tossicodipendenza o alcolismo'),
 (1004, 10, 1, 'Salute mentale', 0, 0, 1, 0, NULL, 'Salute mentale'),
 (1005, 10, 1, 'Interruzione di gravidanza o procreazione assistita', 0, 0, 1, 0, NULL, 'Interruzione di gravidanza o procreazione assistita'),

 (1101, 11, 2, 'NOMINATIVO', 0, 1, 1, 0, 'Nome e cognome', 'Nominativo'),
 (1102, 11, 3, 'MANSIONE', 0, 1, 1, 0, 'Mansione nello studio', 'Mansione'),
 (1103, 11, 3, 'AMBITO', 0, 1, 1, 0, 'Trattamenti che può svolgere', 'Ambito consentito'),
 (1104, 11, 1, 'ACCESSO_PC', 0, 0, 1, 0, 'Usa il computer con credenziali proprie', 'Usa il PC'),
 (1105, 11, 1, 'NOMINA_SCRITTA', 0, 0, 1, 0, 'Ha ricevuto la designazione scritta', 'Nomina'),

 (1201, 12, 4, 'Lettera di incarico individuale', 0, 0, 1, 0, NULL, 'Ogni incaricato ha ricevuto una lettera di incarico individuale.'),
 (1202, 12, 4, 'Atto scritto per unità o gruppo di persone', 0, 0, 1, 0, NULL, 'Gli incaricati sono designati con un atto scritto per gruppo di persone.'),
 (1203, 12, 4, 'Non ancora designati per iscritto', 0, 0, 1, 0, NULL, 'Gli incaricati non sono ancora stati designati per iscritto.'),

 (1301, 13, 1, 'Custodia di cartelle e documenti', 0, 0, 1, 0, NULL, NULL),
 (1302, 13, 1, 'Scelta, segretezza e cambio della password', 0, 0, 1, 0, NULL, NULL),
 (1303, 13, 1, 'Non lasciare incustodito il computer acceso', 0, 0, 1, 0, NULL, NULL),
 (1304, 13, 1, 'Comunicazione di dati a terzi e al telefono', 0, 0, 1, 0, NULL, NULL),
 (1305, 13, 1, 'Segnalazione di incidenti e anomalie', 0, 0, 1, 0, NULL, NULL),

 (1401, 14, 1, 'Furto o smarrimento di credenziali', 0, 0, 1, 0, NULL, NULL),
 (1402, 14, 1, 'Disattenzione o incuria', 0, 0, 1, 0, NULL, NULL),
 (1403, 14, 1, 'Curiosità di pazienti o visitatori', 0, 0, 1, 0, 'Per esempio in sala d''attesa o al banco', NULL),
 (1404, 14, 1, 'Errori materiali', 0, 0, 1, 0, NULL, NULL),
 (1405, 14, 1, 'Comportamenti sleali o fraudolenti', 0, 0, 1, 0, NULL, NULL),

 (1501, 15, 1, 'Virus e altri programmi dannosi', 0, 0, 1, 0, NULL, NULL),
 (1502, 15, 1, 'Guasto dei computer o dei dischi', 0, 0, 1, 0, NULL, NULL),
 (1503, 15, 1, 'Accessi da Internet non autorizzati', 0, 0, 1, 0, NULL, NULL),
 (1504, 15, 1, 'Furto di computer o di supporti', 0, 0, 1, 0, NULL, NULL),
 (1505, 15, 1, 'Deterioramento degli archivi cartacei', 0, 0, 1, 0, NULL, NULL),

 (1601, 16, 1, 'Ingresso di estranei nei locali', 0, 0, 1, 0, NULL, NULL),
 (1602, 16, 1, 'Furto con scasso', 0, 0, 1, 0, NULL, NULL),
 (1603, 16, 1, 'Incendio', 0, 0, 1, 0, NULL, NULL),
 (1604, 16, 1, 'Allagamento', 0, 0, 1, 0, NULL, NULL),
 (1605, 16, 1, 'Guasti all''impianto elettrico', 0, 0, 1, 0, NULL, NULL),

 (1701, 17, 4, 'Basso', 0, 1, 1, 0, 'Poche minacce e misure adeguate', 'Il rischio complessivo è valutato basso.'),
 (1702, 17, 4, 'Medio', 0, 1, 1, 0, 'Alcune misure vanno rafforzate', 'Il rischio complessivo è valutato medio.'),
 (1703, 17, 4, 'Alto', 0, 1, 1, 0, 'Servono interventi rapidi', 'Il rischio complessivo è valutato alto.'),
 (1704, 17, 2, 'Note sulla valutazione', 0, 0, 1, 4500, 'Facoltative', 'Note: {RISPOSTA}'),

 (1801, 18, 1, 'Porta blindata o serratura di sicurezza', 0, 0, 1, 0, NULL, NULL),
 (1802, 18, 1, 'Impianto di allarme', 0, 0, 1, 0, NULL, NULL),
 (1803, 18, 1, 'Inferriate o vetri antisfondamento', 0, 0, 1, 0, NULL, NULL),
 (1804, 18, 1, 'Locali chiusi a chiave in assenza del personale', 0, 0, 1, 0, NULL, NULL),
 (1805, 18, 1, 'Sala d''attesa separata dai locali di lavoro', 0, 0, 1, 0, NULL, NULL),
 (1806, 18, 1, 'Altra misura:', 1, 1, 1, 3000, NULL, NULL),

 (1901, 19, 1, 'Estintori', 0, 0, 1, 0, NULL, NULL),
 (1902, 19, 1, 'Rilevatori di fumo', 0, 0, 1, 0, NULL, NULL),
 (1903, 19, 1, 'Archivi lontani da tubature e rialzati dal pavimento', 0, 0, 1, 0, NULL, NULL),
 (1904, 19, 1, 'Impianto elettrico a norma con salvavita', 0, 0, 1, 0, NULL, NULL),
 (1905, 19, 1, 'Gruppo di continuità per i computer', 0, 0, 1, 0, NULL, NULL),

 (2001, 20, 4, 'Solo archivi cartacei', 0, 1, 1, 0, 'Nessun computer tratta dati personali', 'I dati sono trattati solo su carta: nessun computer tratta dati personali.'),
 (2002, 20, 4, 'Archivi cartacei e computer', 0, 1, 1, 0, NULL, 'I dati sono trattati sia su carta sia con i computer.'),
 (2003, 20, 4, 'Solo computer', 0, 1, 1, 0, 'Nessun archivio cartaceo con dati personali', 'I dati sono trattati solo con i computer, senza archivi cartacei.'),

 (2101, 21, 2, 'Numero di computer', 0, 1, 2, 800, 'Da 1 a 20', 'Nello studio si usano {RISPOSTA} computer.'),

 (2201, 22, 2, 'NOME_PC', 0, 1, 1, 0, 'Un nome che identifichi il computer', 'Computer'),
 (2202, 22, 2, 'COLLOCAZIONE', 0, 1, 1, 0, 'Il locale in cui si trova', 'Locale'),
 (2203, 22, 3, 'SISTEMA_OPERATIVO', 0, 1, 1, 0, 'Sistema operativo installato', 'Sistema operativo'),
 (2204, 22, 2, 'UTILIZZATORI', 0, 0, 1, 0, 'Chi lo usa', 'Utilizzatori'),
 (2205, 22, 1, 'DATI_SANITARI', 0, 0, 1, 0, 'Contiene dati sanitari', 'Sanitari'),
 (2206, 22, 1, 'IN_RETE', 0, 0, 1, 0, 'È collegato in rete', 'In rete'),

 (2301, 23, 4, 'Rete locale via cavo', 0, 1, 1, 0, NULL, 'I computer sono collegati da una rete locale via cavo.'),
 (2302, 23, 4, 'Rete senza fili protetta da password (WPA2 o superiore)', 0, 1, 1, 0, NULL, 'I computer sono collegati da una rete senza fili protetta da password.'),
 (2303, 23, 4, 'Non sono collegati tra loro', 0, 1, 1, 0, NULL, 'I computer non sono collegati tra loro.'),

 (2401, 24, 4, 'Firewall nel router e nel sistema operativo', 0, 1, 1, 0, NULL, 'Un firewall nel router e uno nel sistema operativo filtrano le connessioni.'),
 (2402, 24, 4, 'Solo il firewall del sistema operativo', 0, 1, 1, 0, NULL, 'Il firewall del sistema operativo filtra le connessioni.'),
 (2403, 24, 4, 'I computer non sono collegati a Internet', 0, 1, 1, 0, NULL, 'I computer che trattano i dati non sono collegati a Internet.'),
 (2404, 24, 4, 'Nessuna protezione', 0, 1, 1, 0, NULL, 'I computer collegati a Internet non sono protetti da un firewall.'),

 (2501, 25, 4, 'Ogni incaricato ha nome utente e password personali', 0, 1, 1, 0, NULL, 'Ogni incaricato accede con nome utente e password personali.'),
 (2502, 25, 4, 'Una password comune a più persone', 0, 1, 1, 0, NULL, 'Più persone usano la stessa password.'),
 (2503, 25, 4, 'Nessuna password', 0, 1, 1, 0, NULL, 'Si accede ai computer senza password.'),

 (2601, 26, 2, 'Lunghezza minima (caratteri)', 0, 1, 2, 800, 'Almeno 8 caratteri', 'Lunghezza minima delle password: {RISPOSTA} caratteri.'),
 (2602, 26, 1, 'Non contengono nomi, date di nascita o parole ovvie', 0, 0, 1, 0, NULL, 'Le password non contengono riferimenti riconducibili all''incaricato.'),
 (2603, 26, 1, 'Sono cambiate dall''incaricato al primo accesso', 0, 0, 1, 0, NULL, 'L''incaricato cambia la password al primo utilizzo.'),
 (2604, 26, 1, 'Il sistema le fa cambiare alla scadenza', 0, 0, 1, 0, NULL, 'Il sistema impone il cambio della password alla scadenza.'),

 (2701, 27, 2, 'Numero di mesi', 0, 1, 2, 800, 'Da 1 a 6', 'Le password sono cambiate almeno ogni {RISPOSTA} mesi.'),

 (2801, 28, 4, 'I computer con queste password non trattano dati sanitari', 0, 1, 1, 0, NULL, 'Le password cambiate oltre i tre mesi non danno accesso a dati sanitari.'),
 (2802, 28, 4, 'Il cambio sarà portato a tre mesi', 0, 1, 1, 0, NULL, 'Il cambio delle password sarà portato a tre mesi.'),

 (2901, 29, 1, 'Credenziali non usate da sei mesi disattivate', 0, 0, 1, 0, NULL, NULL),
 (2902, 29, 1, 'Credenziali disattivate alla cessazione dell''incarico', 0, 0, 1, 0, NULL, NULL),
 (2903, 29, 1, 'Salvaschermo con password dopo pochi minuti', 0, 0, 1, 0, NULL, NULL),
 (2904, 29, 1, 'Copia delle password in busta chiusa custodita dal titolare', 0, 0, 1, 0, 'Per accedere in caso di assenza dell''incaricato', NULL),

 (3001, 30, 4, 'Sì, su tutti i computer:', 1, 1, 1, 3000, 'Nome del programma antivirus', 'Su tutti i computer è installato l''antivirus {RISPOSTA}.'),
 (3002, 30, 4, 'Solo su alcuni computer', 0, 1, 1, 0, NULL, 'L''antivirus è installato solo su alcuni computer.'),
 (3003, 30, 4, 'No', 0, 1, 1, 0, NULL, 'Non è installato alcun antivirus.'),

 (3101, 31, 3, 'Aggiornamento', 0, 1, 1, 3500, 'Scegliere dall''elenco', 'Aggiornamento dell''antivirus: {RISPOSTA}.'),

 (3201, 32, 4, 'Aggiornamenti automatici', 0, 1, 1, 0, NULL, 'Sistema operativo e programmi si aggiornano automaticamente.'),
 (3202, 32, 4, 'Aggiornamenti manuali almeno ogni sei mesi', 0, 1, 1, 0, NULL, 'Gli aggiornamenti sono installati a mano almeno ogni sei mesi.'),
 (3203, 32, 4, 'Nessun aggiornamento regolare', 0, 1, 1, 0, NULL, 'Gli aggiornamenti non sono installati con regolarità.'),
 (3204, 32, 2, 'Chi installa gli aggiornamenti', 0, 0, 1, 3500, 'Facoltativo', 'Gli aggiornamenti sono curati da: {RISPOSTA}.'),

 (3301, 33, 1, 'Vietato installare programmi non autorizzati', 0, 0, 1, 0, NULL, NULL),
 (3302, 33, 1, 'Chiavette e dischi esterni custoditi sotto chiave', 0, 0, 1, 0, NULL, NULL),
 (3303, 33, 1, 'Supporti riusati solo dopo la cancellazione sicura', 0, 0, 1, 0, NULL, NULL),
 (3304, 33, 1, 'Dischi distrutti o cancellati prima della dismissione', 0, 0, 1, 0, NULL, NULL),

 (3401, 34, 4, 'Ogni giorno', 0, 1, 1, 0, NULL, 'Le copie di sicurezza sono fatte ogni giorno.'),
 (3402, 34, 4, 'Ogni settimana', 0, 1, 1, 0, NULL, 'Le copie di sicurezza sono fatte ogni settimana.'),
 (3403, 34, 4, 'Meno di una volta alla settimana', 0, 1, 1, 0, NULL, 'Le copie di sicurezza sono fatte meno di una volta alla settimana.'),
 (3404, 34, 4, 'Non si fanno copie', 0, 1, 1, 0, NULL, 'Non si fanno copie di sicurezza.'),

 (3501, 35, 1, 'Disco esterno', 0, 0, 1, 0, NULL, NULL),
 (3502, 35, 1, 'Chiavetta USB', 0, 0, 1, 0, NULL, NULL),
 (3503, 35, 1, 'Disco di rete (NAS)', 0, 0, 1, 0, NULL, NULL),
 (3504, 35, 1, 'Servizio di copia in rete', 0, 0, 1, 0, 'Il fornitore va elencato tra i soggetti esterni', NULL),
 (3505, 35, 1, 'Altro supporto:', 1, 1, 1, 2500, NULL, NULL),

 (3601, 36, 4, 'In un armadio o cassaforte chiusi, lontano dai computer', 0, 1, 1, 0, NULL, 'I supporti sono chiusi in un armadio o cassaforte, lontano dai computer.'),
 (3602, 36, 4, 'Fuori dallo studio, presso il titolare', 0, 1, 1, 0, NULL, 'Una copia è custodita fuori dallo studio, presso il titolare.'),
 (3603, 36, 4, 'Accanto ai computer', 0, 1, 1, 0, NULL, 'I supporti sono conservati accanto ai computer.'),
 (3604, 36, 4, 'Altrove:', 1, 1, 1, 3000, 'Indicare dove', 'I supporti sono conservati: {RISPOSTA}.'),

 (3701, 37, 2, 'Giorni necessari al ripristino', 0, 1, 2, 800, 'Al massimo 7', 'I dati possono essere ripristinati entro {RISPOSTA} giorni.'),
 (3702, 37, 2, 'Chi esegue il ripristino', 0, 1, 1, 3500, 'Persona o ditta incaricata', 'Il ripristino è eseguito da: {RISPOSTA}.'),

 (3801, 38, 2, 'Prove all''anno', 0, 1, 2, 800, 'Da 1 a 12', 'Sono previste {RISPOSTA} prove di ripristino all''anno.'),
 (3802, 38, 2, 'Data dell''ultima prova', 0, 0, 4, 1500, 'Facoltativa, nel formato GG/MM/AAAA', 'Ultima prova eseguita il {RISPOSTA}.'),

 (3901, 39, 2, 'DESCRIZIONE', 0, 1, 1, 0, 'Numero della prova', 'Prova'),
 (3902, 39, 2, 'PERIODO', 0, 1, 1, 0, 'Per esempio: marzo', 'Periodo previsto'),
 (3903, 39, 2, 'DATA_PROVA', 0, 0, 1, 0, 'Data di esecuzione', 'Data'),
 (3904, 39, 3, 'ESITO', 0, 0, 1, 0, 'Esito della prova', 'Esito e firma'),

 (4001, 40, 1, 'Armadi o schedari chiusi a chiave', 0, 0, 1, 0, NULL, NULL),
 (4002, 40, 1, 'Locale dedicato chiuso a chiave', 0, 0, 1, 0, NULL, NULL),
 (4003, 40, 1, 'Armadi ignifughi', 0, 0, 1, 0, NULL, NULL),
 (4004, 40, 1, 'Archivi aperti, senza chiusura', 0, 0, 1, 0, NULL, NULL),

 (4101, 41, 4, 'Solo il titolare e gli incaricati autorizzati', 0, 1, 1, 0, NULL, 'Agli archivi accedono solo il titolare e gli incaricati autorizzati.'),
 (4102, 41, 4, 'Tutto il personale dello studio', 0, 1, 1, 0, NULL, 'Agli archivi accede tutto il personale dello studio.'),
 (4103, 41, 4, 'Anche persone esterne (per esempio le pulizie)', 0, 1, 1, 0, NULL, 'Agli archivi possono accedere anche persone esterne.'),

 (4201, 42, 1, 'Le cartelle non restano incustodite sulle scrivanie', 0, 0, 1, 0, NULL, NULL),
 (4202, 42, 1, 'A fine giornata i documenti tornano in archivio', 0, 0, 1, 0, NULL, NULL),
 (4203, 42, 1, 'I documenti da eliminare sono distrutti', 0, 0, 1, 0, 'Con un distruggidocumenti o una ditta', NULL),
 (4204, 42, 1, 'Lo schermo non è visibile dalla sala d''attesa', 0, 0, 1, 0, NULL, NULL),

 (4301, 43, 1, 'All''ingresso in servizio', 0, 0, 1, 0, NULL, NULL),
 (4302, 43, 1, 'Al cambio di mansioni', 0, 0, 1, 0, NULL, NULL),
 (4303, 43, 1, 'Quando si introducono nuovi strumenti', 0, 0, 1, 0, NULL, NULL),
 (4304, 43, 1, 'Aggiornamento periodico', 0, 0, 1, 0, NULL, NULL),
 (4305, 43, 1, 'Nessun intervento formativo', 0, 0, 1, 0, NULL, NULL),

 (4401, 44, 3, 'Modalità', 0, 1, 1, 4000, 'Scegliere dall''elenco o scrivere', 'La formazione si svolge con: {RISPOSTA}.'),
 (4402, 44, 2, 'Ore all''anno', 0, 1, 3, 800, 'Per esempio 2 o 1,5', 'Ore di formazione previste ogni anno: {RISPOSTA}.'),
 (4403, 44, 2, 'Prossimo intervento', 0, 0, 4, 1500, 'Data nel formato GG/MM/AAAA', 'Prossimo intervento formativo: {RISPOSTA}.'),

 (4501, 45, 4, 'Sì', 0, 1, 1, 0, NULL, 'Lo studio affida trattamenti a soggetti esterni, elencati di seguito.'),
 (4502, 45, 4, 'No', 0, 1, 1, 0, NULL, 'Lo studio non affida trattamenti a soggetti esterni.'),

 (4601, 46, 2, 'SOGGETTO', 0, 1, 1, 0, 'Ditta o professionista', 'Soggetto'),
 (4602, 46, 3, 'ATTIVITA', 0, 1, 1, 0, 'Che cosa fa per lo studio', 'Attività'),
 (4603, 46, 2, 'DATI_AFFIDATI', 0, 1, 1, 0, 'Quali dati riceve', 'Dati affidati'),
 (4604, 46, 1, 'RESPONSABILE_ESTERNO', 0, 0, 1, 0, 'Nominato responsabile del trattamento', 'Nomina'),
 (4605, 46, 1, 'GARANZIE_SCRITTE', 0, 0, 1, 0, 'Ha dichiarato per iscritto le misure adottate', 'Garanzie'),

 (4701, 47, 1, 'Cartelle cliniche separate dai documenti amministrativi', 0, 0, 1, 0, NULL, NULL),
 (4702, 47, 1, 'Archivi o cartelle del computer separati per i dati sanitari', 0, 0, 1, 0, NULL, NULL),
 (4703, 47, 1, 'Codici al posto del nome del paziente dove possibile', 0, 0, 1, 0, NULL, NULL),
 (4704, 47, 1, 'Nessuna separazione', 0, 0, 1, 0, NULL, NULL),

 (4801, 48, 4, 'Sì, con il programma:', 1, 1, 1, 3000, 'Programma o sistema di cifratura', 'I dati sanitari nei computer sono cifrati con {RISPOSTA}.'),
 (4802, 48, 4, 'No, ma sono separati e accessibili solo con credenziali', 0, 1, 1, 0, NULL, 'I dati sanitari non sono cifrati ma separati e protetti da credenziali.'),
 (4803, 48, 4, 'No', 0, 1, 1, 0, NULL, 'I dati sanitari nei computer non sono cifrati.'),

 (4901, 49, 1, 'Referti consegnati in busta chiusa o all''interessato', 0, 0, 1, 0, NULL, NULL),
 (4902, 49, 1, 'Posta elettronica solo con allegati protetti', 0, 0, 1, 0, NULL, NULL),
 (4903, 49, 1, 'Informazioni al telefono solo a persone riconosciute', 0, 0, 1, 0, NULL, NULL),
 (4904, 49, 1, 'Distanza di cortesia al banco di accettazione', 0, 0, 1, 0, NULL, NULL),

 (5001, 50, 2, 'Luogo', 0, 1, 1, 3000, 'Il comune in cui si firma', 'Luogo: {RISPOSTA}'),
 (5002, 50, 2, 'Data', 0, 1, 4, 1500, 'Nel formato GG/MM/AAAA', 'Data: {RISPOSTA}'),

 (5101, 51, 2, 'Rivedere entro il', 0, 1, 4, 1500, 'Al più tardi il 31 marzo dell''anno prossimo', 'Il documento sarà rivisto entro il {RISPOSTA}.'),
 (5102, 51, 2, 'Note', 0, 0, 1, 5000, 'Facoltative', 'Note: {RISPOSTA}'),

 (5201, 52, 1, 'Il titolare conferma la dichiarazione', 0, 0, 1, 0, NULL, 'Il titolare conferma la dichiarazione.');

-- Value lists of the drop-down answers and grid columns.
UPDATE RISPOSTE SET Origine_dati = 'SELECT VALORE FROM ELENCHI WHERE ELENCO = ''' ||
  CASE RISPOSTA_ID
    WHEN 302 THEN 'QUALIFICA' WHEN 601 THEN 'SICUREZZA_SEGUITA' WHEN 903 THEN 'CATEGORIE_DATI'
    WHEN 904 THEN 'STRUMENTI' WHEN 1102 THEN 'MANSIONI' WHEN 1103 THEN 'AMBITI'
    WHEN 2203 THEN 'SISTEMI_OPERATIVI' WHEN 3101 THEN 'FREQ_ANTIVIRUS' WHEN 3904 THEN 'ESITO_PROVA'
    WHEN 4401 THEN 'MODALITA_FORMAZIONE' WHEN 4602 THEN 'ATTIVITA_ESTERNE' END || ''' ORDER BY ID'
  WHERE RISPOSTA_ID IN (302, 601, 903, 904, 1102, 1103, 2203, 3101, 3904, 4401, 4602);

-- Column widths of the tables in the document (points; each table spans 495).
UPDATE RISPOSTE SET WIDHT_PDF = CASE RISPOSTA_ID
    WHEN 901 THEN 130 WHEN 902 THEN 120 WHEN 903 THEN 95 WHEN 904 THEN 90 WHEN 905 THEN 60
    WHEN 1101 THEN 130 WHEN 1102 THEN 100 WHEN 1103 THEN 135 WHEN 1104 THEN 65 WHEN 1105 THEN 65
    WHEN 2201 THEN 80 WHEN 2202 THEN 100 WHEN 2203 THEN 95 WHEN 2204 THEN 100 WHEN 2205 THEN 60 WHEN 2206 THEN 60
    WHEN 3901 THEN 100 WHEN 3902 THEN 120 WHEN 3903 THEN 85 WHEN 3904 THEN 190
    WHEN 4601 THEN 120 WHEN 4602 THEN 110 WHEN 4603 THEN 135 WHEN 4604 THEN 65 WHEN 4605 THEN 65 END
  WHERE DOMANDA_ID IN (9, 11, 22, 39, 46);

-- Defaults: today's date or a general variable.
UPDATE RISPOSTE SET VALORE_DEFAULT = '{DATA}' WHERE RISPOSTA_ID = 5002;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'LUNGHEZZA_MINIMA_PASSWORD' WHERE RISPOSTA_ID = 2601;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'MESI_CAMBIO_PASSWORD' WHERE RISPOSTA_ID = 2701;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'GIORNI_RIPRISTINO' WHERE RISPOSTA_ID = 3701;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'PROVE_RIPRISTINO_ANNO' WHERE RISPOSTA_ID = 3801;
UPDATE RISPOSTE SET VALORE_DEFAULT = 'SCADENZA_REVISIONE_DPS' WHERE RISPOSTA_ID = 5101;

-- Limits of numbers and dates.
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '10' WHERE RISPOSTA_ID = 401;
UPDATE RISPOSTE SET Valore_Minimo = '01/01/2004' WHERE RISPOSTA_ID IN (703, 3802);
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '20' WHERE RISPOSTA_ID = 2101;
UPDATE RISPOSTE SET Valore_Minimo = '8', Valore_Massimo = '64' WHERE RISPOSTA_ID = 2601;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '6' WHERE RISPOSTA_ID = 2701;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '7' WHERE RISPOSTA_ID = 3701;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '12' WHERE RISPOSTA_ID = 3801;
UPDATE RISPOSTE SET Valore_Minimo = '1', Valore_Massimo = '200' WHERE RISPOSTA_ID = 4402;
UPDATE RISPOSTE SET Valore_Minimo = '01/01/2026', Valore_Massimo = '31/12/2035' WHERE RISPOSTA_ID IN (4403, 5002, 5101);

-- Jumps: paper only and no backups skip to the paper archives; no outside firms skips their list.
UPDATE RISPOSTE SET VAI_A_DOMANDA = 40 WHERE RISPOSTA_ID IN (2001, 3404);
UPDATE RISPOSTE SET VAI_A_DOMANDA = 47 WHERE RISPOSTA_ID = 4502;

-- Declarations the holder confirms and the document prints.
UPDATE RISPOSTE SET RISPOSTA_WARNING = CASE RISPOSTA_ID
  WHEN 1203 THEN 'Il titolare dichiara che gli incaricati non sono ancora designati per iscritto\ne si impegna a consegnare a ciascuno la designazione scritta entro trenta giorni.'
  WHEN 2404 THEN 'Il titolare dichiara che i computer collegati a Internet non sono protetti\nda un firewall e si impegna ad attivarne uno entro trenta giorni.'
  WHEN 2502 THEN 'Il titolare dichiara che più persone usano la stessa password e si impegna\nad assegnare credenziali personali a ogni incaricato entro trenta giorni.'
  WHEN 2503 THEN 'Il titolare dichiara che si accede ai computer senza password e si impegna\nad assegnare credenziali personali a ogni incaricato entro trenta giorni.'
  WHEN 2801 THEN 'Il titolare dichiara che le password cambiate a intervalli superiori a tre mesi\nnon danno accesso a dati sanitari.'
  WHEN 2802 THEN 'Il titolare si impegna a cambiare le password almeno ogni tre mesi\na partire da trenta giorni dalla data di questo documento.'
  WHEN 3002 THEN 'Il titolare dichiara che l''antivirus manca su alcuni computer e si impegna\na installarlo su tutti entro trenta giorni.'
  WHEN 3003 THEN 'Il titolare dichiara che nessun computer è protetto da un antivirus e si impegna\na installarlo e a tenerlo aggiornato entro trenta giorni.'
  WHEN 3203 THEN 'Il titolare dichiara che gli aggiornamenti dei programmi non sono installati\ncon regolarità e si impegna a installarli almeno ogni sei mesi.'
  WHEN 3403 THEN 'Il titolare dichiara che le copie di sicurezza sono fatte meno di una volta\nalla settimana e si impegna a renderle almeno settimanali entro trenta giorni.'
  WHEN 3404 THEN 'Il titolare dichiara che non si fanno copie di sicurezza dei dati e si impegna\na farle almeno una volta alla settimana entro trenta giorni.'
  WHEN 3603 THEN 'Il titolare dichiara che i supporti delle copie sono conservati accanto ai\ncomputer e si impegna a custodirli in un luogo separato e chiuso.'
  WHEN 4004 THEN 'Il titolare dichiara che alcuni archivi cartacei non si possono chiudere\ne si impegna a dotarli di chiusura entro novanta giorni.'
  WHEN 4103 THEN 'Il titolare dichiara che persone esterne possono accedere agli archivi\ne si impegna a limitarne l''accesso alle sole persone autorizzate.'
  WHEN 4305 THEN 'Il titolare dichiara che non sono previsti interventi formativi e si impegna\na organizzarne almeno uno entro l''anno.'
  WHEN 4704 THEN 'Il titolare dichiara che i dati sanitari non sono separati dagli altri dati\ne si impegna a separarli entro novanta giorni.'
  WHEN 4803 THEN 'Il titolare dichiara che i dati sanitari nei computer non sono né cifrati né\nseparati e si impegna ad adottare una delle due misure entro novanta giorni.'
  WHEN 5201 THEN 'Il titolare dichiara che le informazioni di questo documento sono veritiere\ne si impegna ad aggiornarlo entro il 31 marzo di ogni anno e ogni volta\nche cambiano i trattamenti, gli strumenti o le persone incaricate.'
  END
  WHERE RISPOSTA_ID IN (1203, 2404, 2502, 2503, 2801, 2802, 3002, 3003, 3203, 3403, 3404, 3603, 4004, 4103, 4305,
                        4704, 4803, 5201);

-- Action scripts.
-- Each ticked operation makes sure its row exists in TRATTAMENTI (and switches it back on);
-- an unticked one switches its row off, keeping what was typed for it.
CREATE TEMP TABLE T_TRATTAMENTI (RISPOSTA_ID INTEGER, CODICE TEXT, DESCRIZIONE TEXT, FINALITA TEXT,
                                 CATEGORIE TEXT, STRUMENTI TEXT, SANITARI INTEGER);
INSERT INTO T_TRATTAMENTI VALUES
 (801, 'CARTELLE', 'Cartelle cliniche e schede dei pazienti', 'Prevenzione, diagnosi e cura',
  'Dati sanitari e anagrafici', 'Carta e computer', 1),
 (802, 'PRESCRIZIONI', 'Prescrizioni, certificati e referti', 'Cura e adempimenti di legge',
  'Dati sanitari e anagrafici', 'Carta e computer', 1),
 (803, 'APPUNTAMENTI', 'Prenotazione degli appuntamenti', 'Organizzazione delle visite',
  'Dati anagrafici e di contatto', 'Carta e computer', 0),
 (804, 'FATTURAZIONE', 'Fatturazione e contabilità', 'Adempimenti fiscali e contabili',
  'Dati contabili e fiscali', 'Solo computer', 0),
 (805, 'TELEMATICO', 'Invio telematico di ricette e certificati', 'Rapporti con il Servizio sanitario nazionale',
  'Dati sanitari e anagrafici', 'Solo computer', 1),
 (806, 'PERSONALE', 'Gestione del personale', 'Rapporto di lavoro e adempimenti contributivi',
  'Dati del personale', 'Carta e computer', 0),
 (807, 'ALTRO', 'Altro trattamento', 'Da indicare', 'Dati anagrafici e di contatto', 'Carta e computer', 0);
UPDATE RISPOSTE SET
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = (SELECT
    'AGGIUNGI:SELECT * FROM TRATTAMENTI WHERE CODICE = ' || quote(t.CODICE) ||
    '|INSERT INTO TRATTAMENTI (CODICE, DESCRIZIONE, FINALITA, CATEGORIE, STRUMENTI, SANITARI, ATTIVO) VALUES (' ||
    quote(t.CODICE) || ', ' || quote(t.DESCRIZIONE) || ', ' || quote(t.FINALITA) || ', ' || quote(t.CATEGORIE) ||
    ', ' || quote(t.STRUMENTI) || ', ' || t.SANITARI || ', 1)' ||
    '|UPDATE TRATTAMENTI SET ATTIVO = 1 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_TRATTAMENTI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = (SELECT 'UPDATE TRATTAMENTI SET ATTIVO = 0 WHERE CODICE = ' || quote(t.CODICE)
    FROM T_TRATTAMENTI t WHERE t.RISPOSTA_ID = RISPOSTE.RISPOSTA_ID)
  WHERE RISPOSTA_ID IN (SELECT RISPOSTA_ID FROM T_TRATTAMENTI);
DROP TABLE T_TRATTAMENTI;
-- The typed operation goes in on a line of its own, as a quoted literal, never inside the
-- "|"-separated line, where a "|" in the text would move the split.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = AZIONI_DA_ESEGUIRE_SE_SELEZIONATA ||
  '\nUPDATE TRATTAMENTI SET DESCRIZIONE = ''{TESTO_INSERITO}'' WHERE CODICE = ''ALTRO'''
  WHERE RISPOSTA_ID = 807;

-- One COMPUTER row per computer: rows beyond the number go from the newest, new rows get a name.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'RIEMPI:SELECT * FROM COMPUTER ORDER BY ID DESC|INSERT INTO COMPUTER (NOME_PC) VALUES (NULL)' ||
  '\nUPDATE COMPUTER SET NOME_PC = ''Computer '' & ID WHERE NOME_PC IS NULL'
  WHERE RISPOSTA_ID = 2101;

-- Restore tests 1..n: missing ones are added, those beyond n removed; dates typed stay.
UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA =
  'ITERA:INSERT INTO PROVE_RIPRISTINO (NUMERO_PROVA, DESCRIZIONE) SELECT {CONTATORE}, ''Prova n. {CONTATORE}''' ||
  ' WHERE NOT EXISTS (SELECT * FROM PROVE_RIPRISTINO WHERE NUMERO_PROVA = {CONTATORE})' ||
  '\nDELETE FROM PROVE_RIPRISTINO WHERE NUMERO_PROVA > ''{TESTO_INSERITO}''',
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = 'DELETE FROM PROVE_RIPRISTINO'
  WHERE RISPOSTA_ID = 3801;

-- "\n" in the stored texts becomes a real line break.
UPDATE DOMANDE SET TESTO_DOMANDA_PDF = replace(TESTO_DOMANDA_PDF, '\n', char(13, 10));
UPDATE RISPOSTE SET
  TESTO_RISPOSTE_PDF = replace(TESTO_RISPOSTE_PDF, '\n', char(13, 10)),
  RISPOSTA_WARNING = replace(RISPOSTA_WARNING, '\n', char(13, 10)),
  AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_SE_SELEZIONATA, '\n', char(13, 10)),
  AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = replace(AZIONI_DA_ESEGUIRE_NON_SELEZIONATA, '\n', char(13, 10));
