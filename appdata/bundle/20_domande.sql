-- The questionnaire for a small medical office under Regulation (EU) 2016/679: its questions, the
-- chain, the table questions, conditions and resets. The answers follow in 21_risposte.sql, their
-- lists, limits, declarations and action scripts in 22_azioni.sql. Question ids run from 1 in
-- display order and answer ids are question id x 100 + n ("question 17, answer 4" = 1704).
-- In the long texts "\n" stands for a line break (CR LF); it is replaced at the end of 22.
-- Texts printed in the document are broken by hand: the document writes them line by line.

INSERT INTO DOMANDE (DOMANDA_ID, Sezione, Testo_Domanda, Spiegazione_Domanda, Min_Risposte, Max_Risposte,
                     TESTO_DOMANDA_PDF) VALUES
-- Lo studio e il titolare
 (1, 'Lo studio e il titolare', 'Indicare i dati dello studio.',
  'Questi dati aprono il documento, che raccoglie le misure adottate dallo studio per rispettare il {NORMA_RIFERIMENTO} e il Codice in materia di protezione dei dati personali.',
  0, 0, 'Dati identificativi dello studio:'),
 (2, 'Lo studio e il titolare', 'Di che tipo di studio si tratta?',
  'Scegliere la voce che descrive meglio l''attività. Per uno studio specialistico indicare la specialità.',
  1, 1, 'Attività svolta:'),
 (3, 'Lo studio e il titolare', 'Chi è il titolare del trattamento?',
  'Il titolare decide perché e come si trattano i dati (art. 4, n. 7, del Regolamento): di norma il medico che esercita nello studio, o la società che lo gestisce. Il recapito è quello a cui i pazienti si rivolgono per esercitare i loro diritti.',
  0, 0, 'Titolare del trattamento:'),
 (4, 'Lo studio e il titolare', 'Quante persone trattano dati nello studio, titolare compreso?',
  'Contare tutti quelli che vedono dati dei pazienti o del personale: medici, assistenti, segreteria, anche a tempo parziale. Con una sola persona le domande sul personale autorizzato saranno saltate.',
  0, 0, 'Persone che trattano dati nello studio:'),
 (5, 'Lo studio e il titolare', 'Chi segue gli adempimenti sulla protezione dei dati?',
  'Il titolare ne risponde sempre (art. 24 del Regolamento), ma può affidare compiti specifici a una persona che opera sotto la sua autorità, designandola per iscritto (art. 2-quaterdecies del Codice).',
  1, 1, 'Chi segue gli adempimenti:'),
-- Strumenti e archivi
 (6, 'Strumenti e archivi', 'Con quali strumenti si trattano i dati?',
  'La risposta decide quali domande seguiranno: a uno studio che usa solo archivi cartacei non si chiede nulla sui computer, a uno che usa solo computer nulla sugli archivi di carta.',
  1, 1, 'Strumenti del trattamento:'),
-- Registro dei trattamenti
 (7, 'Registro dei trattamenti', 'Quali attività di trattamento svolge lo studio?',
  'Ogni attività spuntata diventa una riga del registro dei trattamenti (art. 30 del Regolamento), già compilata con valori tipici da controllare nelle due domande seguenti. Lo studio medico tiene il registro anche se piccolo, perché tratta dati relativi alla salute.',
  1, 0, 'Attività di trattamento svolte:'),
 (8, 'Registro dei trattamenti', 'Registro: finalità, base giuridica, interessati e dati.',
  'Controllare ogni riga e correggerla se serve; si possono aggiungere altre attività nell''ultima riga. La colonna "In uso" a "No" esclude la riga dal documento.',
  1, 20, 'Registro: finalità, base giuridica, interessati e categorie di dati'),
 (9, 'Registro dei trattamenti', 'Registro: destinatari, trasferimenti, conservazione e strumenti.',
  'Per ogni attività indicare a chi sono comunicati i dati, se escono dall''Unione europea, per quanto tempo si conservano e con quali strumenti si trattano. Le attività nuove si aggiungono nella domanda precedente.',
  1, 20, 'Registro: destinatari, trasferimenti, conservazione e strumenti'),
 (10, 'Registro dei trattamenti', 'Lo studio tratta dati che chiedono particolare cautela?',
  'Sono dati per cui la legge prevede tutele rafforzate, o che pesano nella decisione sulla valutazione d''impatto. Spuntare le voci che ricorrono; nessuna spunta se non ce ne sono.',
  0, 0, 'Dati che chiedono particolare cautela:'),
 (11, 'Registro dei trattamenti', 'Le risposte sugli strumenti non concordano: come si risolve?',
  'Lo studio ha dichiarato di usare solo archivi cartacei, ma nel registro risultano attività svolte con il computer: {TRATTAMENTI_CON_COMPUTER}. Scegliere quale delle due informazioni è giusta. Nel 2026 uno studio che lavora solo su carta è raro: ricette elettroniche, fatturazione con il Sistema Tessera Sanitaria e fascicolo sanitario elettronico si svolgono comunque con il computer.',
  1, 1, 'Verifica di coerenza tra strumenti e registro:'),
-- Persone autorizzate
 (12, 'Persone autorizzate', 'Elencare le persone autorizzate al trattamento.',
  'Una riga per persona, titolare escluso: mansione, trattamenti che può svolgere, se ha ricevuto l''autorizzazione scritta e se usa il computer con credenziali proprie (art. 29 del Regolamento; art. 2-quaterdecies del Codice).',
  1, 30, 'Persone autorizzate al trattamento'),
 (13, 'Persone autorizzate', 'Come sono state autorizzate le persone che trattano i dati?',
  'L''autorizzazione scritta indica i trattamenti consentiti e accompagna le istruzioni del titolare.',
  1, 1, 'Autorizzazione delle persone:'),
 (14, 'Persone autorizzate', 'Quali istruzioni e quale formazione ricevono?',
  'Spuntare ciò che è già in atto. Le istruzioni scritte e la formazione sono parte delle misure organizzative dell''art. 32 del Regolamento.',
  1, 0, 'Istruzioni e formazione:'),
-- Computer
 (15, 'Misure di sicurezza: computer', 'Quanti computer si usano per trattare i dati?',
  'Contare anche portatili e tablet. L''inventario automatico di questo computer {ESECUZIONE_INVENTORY}. Alla domanda seguente si descrive ogni computer.',
  0, 0, 'Computer usati per il trattamento:'),
 (16, 'Misure di sicurezza: computer', 'Descrivere i computer dello studio.',
  'Una riga per computer: nome, locale, sistema operativo, chi lo usa, se è portatile e se il disco è cifrato. Sistema operativo rilevato su questo computer: {SISTEMA|SISTEMA_OPERATIVO}.',
  1, 30, 'Elenco dei computer'),
 (17, 'Misure di sicurezza: computer', 'Come si accede ai computer e ai programmi?',
  'Scegliere come ci si identifica, poi spuntare le altre misure in atto. Credenziali personali permettono di sapere chi ha fatto che cosa.',
  1, 0, 'Accesso ai computer e credenziali:'),
 (18, 'Misure di sicurezza: computer', 'Come sono aggiornati e protetti i computer?',
  'Gli aggiornamenti chiudono i difetti sfruttati dai programmi dannosi; antivirus e firewall ne bloccano molti. Scegliere come si aggiorna, poi spuntare le protezioni in atto.',
  1, 0, 'Aggiornamenti e protezione dai programmi dannosi:'),
 (19, 'Misure di sicurezza: computer', 'Dove si usa la cifratura?',
  'La cifratura rende i dati illeggibili a chi non ha la chiave: sui dischi e sulle copie li protegge in caso di furto, nelle connessioni durante la trasmissione.',
  1, 0, 'Cifratura dei dati:'),
 (20, 'Misure di sicurezza: computer', 'Con quale frequenza si fanno le copie di sicurezza?',
  'Le copie permettono di ripristinare i dati dopo un guasto, un errore o un attacco. Una copia tenuta fuori dallo studio o scollegata dai computer resiste anche al ransomware.',
  1, 0, 'Copie di sicurezza:'),
 (21, 'Misure di sicurezza: computer', 'Quante prove di ripristino si fanno ogni anno?',
  'Una prova consiste nel recuperare alcuni dati dalle copie e controllare che siano integri. Alla domanda seguente si pianificano le prove; con 0 il registro resta vuoto.',
  0, 0, 'Prove di ripristino:'),
 (22, 'Misure di sicurezza: computer', 'Pianificare le prove di ripristino.',
  'Indicare per ogni prova il periodo previsto; data ed esito si possono scrivere ora o a mano sul documento stampato.',
  0, 12, 'Registro delle prove di ripristino'),
 (23, 'Misure di sicurezza: computer', 'Come lavora la software house o l''assistenza informatica?',
  'Chi installa e assiste il programma gestionale può vedere i dati dei pazienti. Spuntare le regole in atto; nessuna spunta se lo studio non ha un fornitore di questo tipo.',
  0, 0, 'Software house e assistenza informatica:'),
 (24, 'Misure di sicurezza: computer', 'Lo studio usa servizi cloud con dati dei pazienti?',
  'Per esempio un gestionale in rete, la posta con i referti, l''archiviazione o le copie in rete. Il fornitore tratta i dati per conto dello studio (art. 28 del Regolamento).',
  1, 1, 'Servizi cloud:'),
-- Comunicazioni, carta e locali
 (25, 'Misure di sicurezza: comunicazioni', 'Come si comunicano referti e dati sanitari?',
  'Spuntare le regole seguite quando si consegnano o si inviano referti, anche per posta elettronica o con applicazioni di messaggistica.',
  1, 0, 'Comunicazione di referti e dati sanitari:'),
 (26, 'Misure di sicurezza: comunicazioni', 'Lo studio fa visite o consulti a distanza?',
  'Nella televisita passano immagini e dati di salute: serve uno strumento con accesso protetto e connessione cifrata.',
  1, 1, 'Visite e consulti a distanza:'),
 (27, 'Misure di sicurezza: carta e locali', 'Come sono custoditi gli archivi cartacei?',
  'Spuntare le misure in atto per cartelle e documenti di carta.',
  1, 0, 'Custodia degli archivi cartacei:'),
 (28, 'Misure di sicurezza: carta e locali', 'Come sono protetti i locali dello studio?',
  'Spuntare le misure in atto contro l''accesso di estranei e contro incendio e allagamento.',
  1, 0, 'Protezione dei locali:');

INSERT INTO DOMANDE (DOMANDA_ID, Sezione, Testo_Domanda, Spiegazione_Domanda, Min_Risposte, Max_Risposte,
                     TESTO_DOMANDA_PDF) VALUES
-- Responsabili del trattamento
 (29, 'Responsabili del trattamento', 'Quali soggetti esterni trattano dati per conto dello studio?',
  'Sono responsabili del trattamento (art. 28 del Regolamento) e vanno vincolati con un contratto o un accordo scritto. Alcune voci sono già spuntate dalle risposte precedenti. Il laboratorio che esegue esami richiesti dal paziente è di norma un titolare autonomo: non va indicato.',
  1, 0, 'Soggetti esterni che trattano dati per conto dello studio:'),
 (30, 'Responsabili del trattamento', 'Completare l''elenco dei responsabili del trattamento.',
  'Una riga per soggetto: nome, attività, dove tratta i dati, se ha firmato l''accordo previsto dall''art. 28 e se lo studio ne ha verificato le garanzie.',
  1, 20, 'Responsabili del trattamento'),
-- Valutazione dei rischi: one question per threat
 (31, 'Valutazione dei rischi', 'Minaccia 1: accesso non autorizzato ai dati nei computer.',
  'Qualcuno entra nel gestionale o nei file con credenziali altrui, deboli o lasciate aperte. Valutare la probabilità tenendo conto delle misure già indicate e l''impatto per i pazienti; il livello di rischio è calcolato dal programma (probabilità per impatto).',
  0, 0, 'Minaccia 1: accesso non autorizzato ai dati nei computer'),
 (32, 'Valutazione dei rischi', 'Minaccia 2: programmi dannosi e ransomware.',
  'Un allegato o un sito infetto cifra o sottrae i dati. Aggiornamenti, antivirus, istruzioni al personale e una copia scollegata riducono probabilità e danno.',
  0, 0, 'Minaccia 2: programmi dannosi e ransomware'),
 (33, 'Valutazione dei rischi', 'Minaccia 3: perdita di dati per guasto o errore.',
  'Un disco si guasta o un file viene cancellato per errore. Copie frequenti e prove di ripristino riuscite rendono il danno limitato.',
  0, 0, 'Minaccia 3: perdita di dati per guasto o errore'),
 (34, 'Valutazione dei rischi', 'Minaccia 4: furto o smarrimento di computer e supporti.',
  'Un portatile, un disco delle copie o una chiavetta finiscono in mani estranee. Con la cifratura i dati restano illeggibili e l''impatto scende.',
  0, 0, 'Minaccia 4: furto o smarrimento di computer e supporti'),
 (35, 'Valutazione dei rischi', 'Minaccia 5: dati inviati al destinatario sbagliato.',
  'Un referto parte verso l''indirizzo o il numero sbagliato, o viaggia su un canale non protetto. Pesano le regole sulle comunicazioni indicate prima.',
  0, 0, 'Minaccia 5: dati inviati al destinatario sbagliato o su canali non protetti'),
 (36, 'Valutazione dei rischi', 'Minaccia 6: accesso di estranei ai locali e ai documenti.',
  'Un visitatore, un paziente in attesa o chi fa le pulizie vede cartelle o schermi. Pesano la custodia degli archivi e la disposizione dei locali.',
  0, 0, 'Minaccia 6: accesso di estranei ai locali e ai documenti'),
 (37, 'Valutazione dei rischi', 'Minaccia 7: danni agli archivi cartacei.',
  'Incendio, allagamento o deterioramento distruggono cartelle di cui non esiste altra copia.',
  0, 0, 'Minaccia 7: danni agli archivi cartacei (incendio, acqua)'),
 (38, 'Valutazione dei rischi', 'Minaccia 8: violazione presso un fornitore.',
  'La software house, il servizio cloud o un altro responsabile subisce un attacco o commette un errore con i dati dello studio.',
  0, 0, 'Minaccia 8: violazione presso un fornitore che tratta i dati'),
 (39, 'Valutazione dei rischi', 'Esaminare la valutazione calcolata.',
  'Per ogni minaccia il programma ha calcolato punteggio e livello dalle valutazioni date e ha collegato le misure in atto. Per cambiare un livello si torna alla domanda della minaccia; qui si possono annotare gli interventi previsti.',
  1, 8, 'Tabella dei rischi: minacce valutate, livelli e misure in atto'),
 (40, 'Valutazione dei rischi', 'Livello di rischio complessivo.',
  'Il livello complessivo è quello della minaccia con il punteggio più alto: ora è {LIVELLO_RISCHIO}. Con un livello alto o molto alto la domanda seguente chiede il piano degli interventi.',
  1, 0, 'Esito della valutazione dei rischi:'),
 (41, 'Valutazione dei rischi', 'Piano degli interventi per ridurre il rischio.',
  'La domanda compare perché almeno una minaccia ha un livello alto o molto alto. Indicare le misure che si adotteranno e la data entro cui saranno in atto.',
  0, 0, 'Piano degli interventi:'),
-- Informativa e diritti
 (42, 'Informativa e diritti', 'Come sono informati pazienti e personale?',
  'L''informativa (artt. 13 e 14 del Regolamento) dice chi è il titolare, per quali finalità e su quale base si trattano i dati, a chi sono comunicati, per quanto tempo sono conservati e quali diritti ha l''interessato, compreso il reclamo al Garante.',
  1, 0, 'Informazioni date agli interessati:'),
 (43, 'Informativa e diritti', 'Come si gestiscono le richieste degli interessati?',
  'Accesso, rettifica, cancellazione, limitazione, portabilità e opposizione (artt. 15-22 del Regolamento) vanno soddisfatti senza ingiustificato ritardo e al più tardi entro un mese (art. 12, par. 3).',
  1, 0, 'Esercizio dei diritti degli interessati:'),
-- Violazioni dei dati
 (44, 'Violazioni dei dati personali', 'Come si gestisce una violazione dei dati?',
  'Una violazione (perdita, furto, accesso indebito, invio errato) va notificata al Garante entro 72 ore da quando se ne viene a conoscenza, salvo che sia improbabile un rischio per le persone (art. 33); se il rischio è elevato si avvisano anche gli interessati (art. 34).',
  1, 0, 'Procedura per le violazioni dei dati personali:'),
 (45, 'Violazioni dei dati personali', 'Ci sono state violazioni dei dati negli ultimi dodici mesi?',
  'Ogni violazione va annotata nel registro interno, anche quando non è notificata (art. 33, par. 5).',
  1, 1, 'Violazioni nei dodici mesi precedenti:'),
-- Valutazione d'impatto e responsabile della protezione dei dati
 (46, 'DPIA e DPO', 'È necessaria una valutazione d''impatto (DPIA)?',
  'La valutazione d''impatto (art. 35) serve quando un trattamento presenta un rischio elevato, per esempio dati sanitari su larga scala, nuove tecnologie o monitoraggio sistematico. Motivare la decisione.',
  1, 1, 'Valutazione d''impatto sulla protezione dei dati (art. 35):'),
 (47, 'DPIA e DPO', 'Lo studio ha designato un responsabile della protezione dei dati (DPO)?',
  'Il DPO (art. 37) è obbligatorio quando si trattano dati sanitari su larga scala. Secondo i chiarimenti del Garante (provvedimento n. 55 del 7 marzo 2019) il singolo professionista sanitario di norma non vi è tenuto. Motivare la decisione.',
  1, 1, 'Responsabile della protezione dei dati (art. 37):'),
-- Revisione e firma
 (48, 'Revisione e firma', 'Revisione del documento.',
  'Il documento si rivede almeno una volta all''anno e ogni volta che cambiano attività, strumenti, persone o fornitori. La data è proposta con quella di oggi.',
  0, 0, 'Revisione del documento:'),
 (49, 'Revisione e firma', 'Dichiarazione del titolare.',
  'Confermare la dichiarazione: sarà riportata nel documento sopra la firma. Premendo ">" il questionario è completo.',
  1, 1, 'Dichiarazione del titolare:');

-- The chain: every question leads to the next, the first goes back to itself, the last ends.
UPDATE DOMANDE SET NUMERO = DOMANDA_ID, Domanda_Back = max(DOMANDA_ID - 1, 1), Domanda_Next = DOMANDA_ID + 1;
UPDATE DOMANDE SET Domanda_Next = -1 WHERE DOMANDA_ID = (SELECT MAX(DOMANDA_ID) FROM DOMANDE);

-- Table questions: the grid layout file and the rows printed in the document.
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'registro_finalita.json',
  SELEZIONE_X_PDF = 'SELECT DESCRIZIONE, FINALITA, BASE_GIURIDICA, INTERESSATI, CATEGORIE FROM TRATTAMENTI WHERE ATTIVO <> 0 ORDER BY ID'
  WHERE DOMANDA_ID = 8;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'registro_destinatari.json',
  SELEZIONE_X_PDF = 'SELECT DESCRIZIONE, DESTINATARI, TRASFERIMENTI, CONSERVAZIONE, STRUMENTI FROM TRATTAMENTI WHERE ATTIVO <> 0 ORDER BY ID'
  WHERE DOMANDA_ID = 9;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'incaricati.json',
  SELEZIONE_X_PDF = 'SELECT NOMINATIVO, MANSIONE, AMBITO, AUTORIZZAZIONE_SCRITTA, ACCESSO_PC FROM INCARICATI ORDER BY ID'
  WHERE DOMANDA_ID = 12;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'computer.json',
  SELEZIONE_X_PDF = 'SELECT NOME_PC, COLLOCAZIONE, SISTEMA_OPERATIVO, UTILIZZATORI, PORTATILE, CIFRATO FROM COMPUTER ORDER BY ID'
  WHERE DOMANDA_ID = 16;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'prove_ripristino.json',
  SELEZIONE_X_PDF = 'SELECT DESCRIZIONE, PERIODO, DATA_PROVA, ESITO FROM PROVE_RIPRISTINO ORDER BY NUMERO_PROVA'
  WHERE DOMANDA_ID = 22;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'responsabili.json',
  SELEZIONE_X_PDF = 'SELECT SOGGETTO, ATTIVITA, SEDE, ATTO_ART28, VERIFICATO FROM RESPONSABILI WHERE ATTIVO <> 0 ORDER BY ID'
  WHERE DOMANDA_ID = 30;
UPDATE DOMANDE SET Formato_Domanda = 2, file_layout = 'rischi.json',
  SELEZIONE_X_PDF = 'SELECT NUMERO, MINACCIA, PROBABILITA, IMPATTO, LIVELLO, MISURE, INTERVENTI FROM RISCHI WHERE PUNTEGGIO > 0 ORDER BY NUMERO'
  WHERE DOMANDA_ID = 39;

-- Conditions (code 0 selected, 1 greater, 2 less, 3 equal, 4 not selected).
-- Staff questions only when more than one person treats data.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 401, CONDIZIONE = 1, VALORE_CONDIZIONE = '1' WHERE DOMANDA_ID IN (12, 13, 14);
-- The contradiction between "paper only" and the record: 601 holds, as a number, how many active
-- activities of the record use a computer, empty for none (written by the scripts of 601 and of question 10).
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 601, CONDIZIONE = 1, VALORE_CONDIZIONE = '0' WHERE DOMANDA_ID = 11;
-- Computers, their measures, the threats that concern them: not for an office on paper only.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 601, CONDIZIONE = 4
  WHERE DOMANDA_ID IN (15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 31, 32, 33, 34);
-- Paper archives and their threat: not for an office on computers only.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 603, CONDIZIONE = 4 WHERE DOMANDA_ID IN (27, 37);
-- Processors and their threat only when some are named.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 2907, CONDIZIONE = 4 WHERE DOMANDA_ID IN (30, 38);
-- The plan only when the overall score (held by 4001) is above the medium band.
UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 4001, CONDIZIONE = 1, VALORE_CONDIZIONE = '6' WHERE DOMANDA_ID = 41;

-- Resets: saving the question that feeds a grid sends the user back to that grid.
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 7 WHERE DOMANDA_ID IN (8, 9);
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 15 WHERE DOMANDA_ID = 16;
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 21 WHERE DOMANDA_ID = 22;
UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 29 WHERE DOMANDA_ID = 30;
-- Declaring no processors drops a list given on an earlier path from the document.
UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 2907 WHERE DOMANDA_ID = 30;
