-- Answers of the questionnaire. TESTO_RISPOSTE_PDF is the answer as the document prints it
-- ({RISPOSTA} takes the user's text); for a table question each answer is a grid column:
-- CAPTION_RISPOSTA is the field, TESTO_RISPOSTE_PDF the column header in the document.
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
 (304, 3, 2, 'Recapito per gli interessati', 0, 1, 1, 4000, 'Posta elettronica o PEC a cui scrivere per i propri dati', 'Recapito per l''esercizio dei diritti: {RISPOSTA}'),
 (305, 3, 2, 'Legale rappresentante (società)', 0, 0, 1, 4000, 'Se il titolare è una società: chi la rappresenta e firma il documento', 'Legale rappresentante: {RISPOSTA}'),

 (401, 4, 2, 'Numero di persone', 0, 1, 2, 800, 'Un numero intero da 1 a 30', 'Nello studio {PLURALE:tratta|trattano} dati {RISPOSTA} {PLURALE:persona|persone}, titolare compreso.'),

 (501, 5, 4, 'Il titolare in persona', 0, 1, 1, 0, NULL, 'Il titolare segue personalmente gli adempimenti.'),
 (502, 5, 4, 'Una persona designata per iscritto:', 1, 1, 1, 3000, 'Nome e cognome della persona designata', 'Gli adempimenti sono affidati a {RISPOSTA}, designata per iscritto (art. 2-quaterdecies del Codice).'),

 (601, 6, 4, 'Solo archivi cartacei', 0, 1, 2, 0, 'Nessun computer tratta dati personali', 'I dati sono trattati solo su carta: nessun computer tratta dati personali.'),
 (602, 6, 4, 'Archivi cartacei e computer', 0, 1, 1, 0, NULL, 'I dati sono trattati sia su carta sia con i computer.'),
 (603, 6, 4, 'Solo computer', 0, 1, 1, 0, 'Nessun archivio cartaceo con dati personali', 'I dati sono trattati solo con i computer, senza archivi cartacei.'),

 (701, 7, 1, 'Cartella clinica e documentazione sanitaria', 0, 0, 1, 0, 'Anamnesi, diagnosi, terapie', 'Cartella clinica e documentazione sanitaria'),
 (702, 7, 1, 'Ricette elettroniche, certificati e referti', 0, 0, 1, 0, 'Prescrizioni e certificati, anche telematici', 'Ricette elettroniche, certificati e referti'),
 (703, 7, 1, 'Appuntamenti e contatti con i pazienti', 0, 0, 1, 0, NULL, 'Appuntamenti e contatti con i pazienti'),
 (704, 7, 1, 'Fatturazione e adempimenti fiscali', 0, 0, 1, 0, 'Comprende l''invio delle spese al Sistema Tessera Sanitaria', 'Fatturazione e adempimenti fiscali'),
 (705, 7, 1, 'Fascicolo sanitario elettronico e flussi SSN', 0, 0, 1, 0, NULL, 'Fascicolo sanitario elettronico e flussi verso il SSN'),
 (706, 7, 1, 'Gestione del personale', 0, 0, 1, 0, NULL, 'Gestione del personale'),
 (707, 7, 1, 'Altra attività:', 1, 1, 1, 3000, 'Descrivere brevemente', 'Altra attività:'),

 (801, 8, 2, 'DESCRIZIONE', 0, 1, 1, 0, 'L''attività di trattamento', 'Attività'),
 (802, 8, 2, 'FINALITA', 0, 1, 1, 0, 'A che cosa serve', 'Finalità'),
 (803, 8, 3, 'BASE_GIURIDICA', 0, 1, 1, 0, 'Su quale base è lecito', 'Base giuridica'),
 (804, 8, 3, 'INTERESSATI', 0, 1, 1, 0, 'A chi si riferiscono i dati', 'Interessati'),
 (805, 8, 3, 'CATEGORIE', 0, 1, 1, 0, 'Quali dati si trattano', 'Categorie di dati'),

 (901, 9, 2, 'DESCRIZIONE', 0, 0, 1, 0, 'L''attività (si cambia alla domanda precedente)', 'Attività'),
 (902, 9, 2, 'DESTINATARI', 0, 1, 1, 0, 'A chi sono comunicati i dati', 'Destinatari'),
 (903, 9, 3, 'TRASFERIMENTI', 0, 1, 1, 0, 'Dati trasferiti fuori dall''Unione europea', 'Trasferimenti extra UE'),
 (904, 9, 3, 'CONSERVAZIONE', 0, 1, 1, 0, 'Per quanto tempo si conservano', 'Conservazione'),
 (905, 9, 3, 'STRUMENTI', 0, 1, 1, 0, 'Con quali strumenti', 'Strumenti'),

 (1001, 10, 1, 'Dati genetici', 0, 0, 1, 0, NULL, 'Dati genetici.'),
 (1002, 10, 1, 'Infezione da HIV', 0, 0, 1, 0, 'Tutele della legge 5 giugno 1990, n. 135', 'Dati sull''infezione da HIV.'),
 (1003, 10, 1, 'Salute mentale o dipendenze', 0, 0, 1, 0, NULL, 'Dati sulla salute mentale o sulle dipendenze.'),
 (1004, 10, 1, 'Interruzione di gravidanza o procreazione assistita', 0, 0, 1, 0, NULL, 'Dati su interruzione di gravidanza o procreazione assistita.'),
 (1005, 10, 1, 'Pazienti minori', 0, 0, 1, 0, NULL, 'Dati di pazienti minori.'),
 (1006, 10, 1, 'Dati biometrici', 0, 0, 1, 0, 'Per esempio impronte per l''accesso o firma grafometrica', 'Dati biometrici.'),

 (1101, 11, 4, 'Si usano davvero solo archivi cartacei', 0, 1, 1, 0, 'Nel registro le attività diventano "Solo carta", tranne quelle elettroniche per natura', 'Il registro è stato corretto: tutte le attività si svolgono su carta.'),
 (1102, 11, 4, 'Lo studio usa anche il computer', 0, 1, 1, 0, 'La risposta sugli strumenti diventa "Archivi cartacei e computer"', 'La risposta sugli strumenti è stata corretta: si usano carta e computer.'),

 (1201, 12, 2, 'NOMINATIVO', 0, 1, 1, 0, 'Nome e cognome', 'Nominativo'),
 (1202, 12, 3, 'MANSIONE', 0, 1, 1, 0, 'Mansione nello studio', 'Mansione'),
 (1203, 12, 3, 'AMBITO', 0, 1, 1, 0, 'Trattamenti che può svolgere', 'Trattamenti consentiti'),
 (1204, 12, 1, 'AUTORIZZAZIONE_SCRITTA', 0, 0, 1, 0, 'Ha ricevuto l''autorizzazione scritta', 'Autorizz.'),
 (1205, 12, 1, 'ACCESSO_PC', 0, 0, 1, 0, 'Usa il computer con credenziali proprie', 'Usa il PC'),

 (1301, 13, 4, 'Autorizzazione scritta individuale con istruzioni', 0, 1, 1, 0, NULL, 'Ogni persona ha un''autorizzazione scritta individuale con le istruzioni.'),
 (1302, 13, 4, 'Autorizzazione scritta per mansione', 0, 1, 1, 0, 'Un atto per gruppo di persone con la stessa mansione', 'Le persone sono autorizzate per iscritto con un atto per mansione.'),
 (1303, 13, 4, 'Non ancora autorizzate per iscritto', 0, 1, 1, 0, NULL, 'Le persone non sono ancora autorizzate per iscritto.'),

 (1401, 14, 1, 'Istruzioni scritte su riservatezza, custodia e credenziali', 0, 0, 1, 0, NULL, 'Istruzioni scritte su riservatezza, custodia dei documenti e credenziali.'),
 (1402, 14, 1, 'Istruzioni su posta, allegati e messaggi', 0, 0, 1, 0, 'Come riconoscere i messaggi truffa', 'Istruzioni sull''uso di posta elettronica, allegati e messaggi.'),
 (1403, 14, 1, 'Obbligo di segnalare subito incidenti e violazioni', 0, 0, 1, 0, NULL, 'Obbligo di segnalare subito al titolare incidenti e violazioni.'),
 (1404, 14, 1, 'Formazione all''ingresso in servizio', 0, 0, 1, 0, NULL, 'Formazione all''ingresso in servizio.'),
 (1405, 14, 1, 'Formazione periodica; ultima il:', 1, 1, 4, 1500, 'Data nel formato GG/MM/AAAA', 'Formazione periodica; ultimo incontro il {RISPOSTA}.'),
 (1406, 14, 1, 'Nessuna formazione', 0, 0, 1, 0, NULL, 'Nessuna formazione.'),

 (1501, 15, 2, 'Numero di computer', 0, 1, 2, 800, 'Da 1 a 30', 'Nello studio si usano {RISPOSTA} computer.'),

 (1601, 16, 2, 'NOME_PC', 0, 1, 1, 0, 'Un nome che identifichi il computer', 'Computer'),
 (1602, 16, 2, 'COLLOCAZIONE', 0, 1, 1, 0, 'Il locale in cui si trova', 'Locale'),
 (1603, 16, 3, 'SISTEMA_OPERATIVO', 0, 1, 1, 0, 'Sistema operativo installato', 'Sistema operativo'),
 (1604, 16, 2, 'UTILIZZATORI', 0, 0, 1, 0, 'Chi lo usa', 'Utilizzatori'),
 (1605, 16, 1, 'PORTATILE', 0, 0, 1, 0, 'È un portatile o un tablet', 'Portatile'),
 (1606, 16, 1, 'CIFRATO', 0, 0, 1, 0, 'Il disco è cifrato', 'Cifrato');

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, FORMATO,
                      WIDHT_EXE, RISPOSTA_HELP, TESTO_RISPOSTE_PDF) VALUES
 (1701, 17, 4, 'Ognuno con nome utente e password personali', 0, 1, 1, 0, NULL, 'Ognuno accede con nome utente e password personali.'),
 (1702, 17, 4, 'Una password comune a più persone', 0, 1, 1, 0, NULL, 'Più persone usano la stessa password.'),
 (1703, 17, 4, 'Nessuna password', 0, 1, 1, 0, NULL, 'Si accede ai computer senza password.'),
 (1704, 17, 1, 'Password di almeno 12 caratteri, senza riferimenti personali', 0, 0, 1, 0, NULL, 'Le password hanno almeno 12 caratteri e nulla che rimandi alla persona.'),
 (1705, 17, 1, 'Secondo fattore per accessi da remoto e servizi in rete', 0, 0, 1, 0, 'Codice sul telefono o chiavetta', 'Gli accessi da remoto e ai servizi in rete chiedono un secondo fattore.'),
 (1706, 17, 1, 'Blocco automatico dello schermo dopo pochi minuti', 0, 0, 1, 0, NULL, 'Lo schermo si blocca da solo dopo pochi minuti di inattività.'),
 (1707, 17, 1, 'Credenziali disattivate alla cessazione del rapporto', 0, 0, 1, 0, NULL, 'Le credenziali sono disattivate alla cessazione del rapporto.'),

 (1801, 18, 4, 'Aggiornamenti automatici', 0, 1, 1, 0, NULL, 'Sistema operativo e programmi si aggiornano automaticamente.'),
 (1802, 18, 4, 'Aggiornamenti manuali almeno ogni mese', 0, 1, 1, 0, NULL, 'Gli aggiornamenti sono installati a mano almeno ogni mese.'),
 (1803, 18, 4, 'Nessun aggiornamento regolare', 0, 1, 1, 0, NULL, 'Gli aggiornamenti non sono installati con regolarità.'),
 (1804, 18, 1, 'Antivirus aggiornato su tutti i computer', 0, 0, 1, 0, NULL, 'Su tutti i computer c''è un antivirus che si aggiorna da solo.'),
 (1805, 18, 1, 'Firewall attivo nel router e nei computer', 0, 0, 1, 0, NULL, 'Un firewall è attivo nel router e nei computer.'),
 (1806, 18, 1, 'Rete senza fili degli ospiti separata da quella dello studio', 0, 0, 1, 0, NULL, 'La rete senza fili per gli ospiti è separata da quella dello studio.'),
 (1807, 18, 1, 'Alcuni computer hanno un sistema non più aggiornato', 0, 0, 1, 0, 'Il produttore non rilascia più correzioni', 'Alcuni computer hanno un sistema operativo non più aggiornato.'),

 (1901, 19, 1, 'Dischi dei computer cifrati, portatili compresi', 0, 0, 1, 0, NULL, 'I dischi dei computer, portatili compresi, sono cifrati.'),
 (1902, 19, 1, 'Copie di sicurezza e supporti rimovibili cifrati', 0, 0, 1, 0, NULL, 'Le copie di sicurezza e i supporti rimovibili sono cifrati.'),
 (1903, 19, 1, 'Connessioni cifrate per gestionale, servizi e accesso remoto', 0, 0, 1, 0, 'HTTPS, VPN o collegamenti equivalenti', 'Le connessioni verso il gestionale, i servizi in rete e l''accesso da remoto sono cifrate.'),
 (1904, 19, 1, 'Nessuna cifratura', 0, 0, 1, 0, NULL, 'Non si usa la cifratura.'),

 (2001, 20, 4, 'Ogni giorno, in automatico', 0, 1, 1, 0, NULL, 'Le copie di sicurezza si fanno ogni giorno, in automatico.'),
 (2002, 20, 4, 'Almeno una volta alla settimana', 0, 1, 1, 0, NULL, 'Le copie di sicurezza si fanno almeno una volta alla settimana.'),
 (2003, 20, 4, 'Meno di una volta alla settimana', 0, 1, 1, 0, NULL, 'Le copie di sicurezza si fanno meno di una volta alla settimana.'),
 (2004, 20, 4, 'Non si fanno copie', 0, 1, 1, 0, NULL, 'Non si fanno copie di sicurezza.'),
 (2005, 20, 1, 'Una copia è fuori dallo studio o scollegata dai computer', 0, 0, 1, 0, NULL, 'Una copia è conservata fuori dallo studio o scollegata dai computer.'),
 (2006, 20, 1, 'Una copia è in un servizio in rete', 0, 0, 1, 0, 'Il fornitore diventa responsabile del trattamento', 'Una copia è conservata in un servizio in rete.'),

 (2101, 21, 2, 'Prove all''anno', 0, 1, 2, 800, 'Da 0 a 12', '{PLURALE:È prevista|Sono previste} {RISPOSTA} {PLURALE:prova|prove} di ripristino all''anno.'),
 (2102, 21, 2, 'Data dell''ultima prova riuscita', 0, 0, 4, 1500, 'Facoltativa, nel formato GG/MM/AAAA', 'L''ultima prova riuscita è del {RISPOSTA}.'),

 (2201, 22, 2, 'DESCRIZIONE', 0, 1, 1, 0, 'Numero della prova', 'Prova'),
 (2202, 22, 2, 'PERIODO', 0, 1, 1, 0, 'Per esempio: marzo', 'Periodo previsto'),
 (2203, 22, 2, 'DATA_PROVA', 0, 0, 1, 0, 'Data di esecuzione', 'Data'),
 (2204, 22, 3, 'ESITO', 0, 0, 1, 0, 'Esito della prova', 'Esito e firma'),

 (2301, 23, 1, 'Accesso da remoto dell''assistenza solo su richiesta', 0, 0, 1, 0, 'Lo studio avvia e controlla ogni collegamento', 'L''assistenza si collega da remoto solo su richiesta dello studio.'),
 (2302, 23, 1, 'Credenziali personali per l''assistenza, accessi registrati', 0, 0, 1, 0, NULL, 'I tecnici usano credenziali personali e i loro accessi sono registrati.'),
 (2303, 23, 1, 'Accordo scritto (art. 28) con la software house', 0, 0, 1, 0, NULL, 'Con la software house è stato firmato l''accordo previsto dall''art. 28.'),
 (2304, 23, 1, 'Assistenza da un tecnico informatico esterno', 0, 0, 1, 0, NULL, 'Un tecnico informatico esterno cura l''assistenza ai computer.'),

 (2401, 24, 4, 'No', 0, 1, 1, 0, NULL, 'Lo studio non usa servizi cloud per i dati dei pazienti.'),
 (2402, 24, 4, 'Sì, con dati conservati nell''Unione europea:', 1, 1, 1, 3000, 'Nome del servizio', 'Lo studio usa {RISPOSTA}, con dati conservati nell''Unione europea.'),
 (2403, 24, 4, 'Sì, anche fuori dall''UE, con garanzie:', 1, 1, 1, 3000, 'Nome del servizio e garanzia (artt. 45-46)', 'Lo studio usa servizi con dati anche fuori dall''UE: {RISPOSTA}.'),

 (2501, 25, 1, 'Per posta elettronica solo allegati protetti da password', 0, 0, 1, 0, 'La password si comunica per un''altra via', 'Per posta elettronica si inviano solo allegati protetti da password, comunicata per un''altra via.'),
 (2502, 25, 1, 'Messaggistica solo per appuntamenti, non per dati sanitari', 0, 0, 1, 0, NULL, 'La messaggistica serve solo per gli appuntamenti, non per dati sanitari.'),
 (2503, 25, 1, 'Invio elettronico solo su richiesta del paziente', 0, 0, 1, 0, 'All''indirizzo che il paziente ha indicato', 'I referti si inviano per via elettronica solo su richiesta del paziente.'),
 (2504, 25, 1, 'Consegna in busta chiusa, al paziente o a chi ha la delega', 0, 0, 1, 0, NULL, 'I referti su carta vanno in busta chiusa al paziente o a un suo delegato.'),
 (2505, 25, 1, 'Al telefono informazioni solo a persone riconosciute', 0, 0, 1, 0, NULL, 'Al telefono si danno informazioni solo a persone riconosciute.'),
 (2506, 25, 1, 'Si inviano dati sanitari senza protezione', 0, 0, 1, 0, 'Per esempio referti in chiaro per posta o messaggio', 'Si inviano dati sanitari senza protezione.'),

 (2601, 26, 4, 'No', 0, 1, 1, 0, NULL, 'Lo studio non fa visite o consulti a distanza.'),
 (2602, 26, 4, 'Sì, con una piattaforma dedicata:', 1, 1, 1, 3000, 'Nome della piattaforma', 'Le visite a distanza si svolgono con la piattaforma {RISPOSTA}, ad accesso protetto e con connessione cifrata.'),
 (2603, 26, 4, 'Sì, con videochiamate di uso comune', 0, 1, 1, 0, NULL, 'Le visite a distanza si svolgono con videochiamate di uso comune.'),

 (2701, 27, 1, 'Armadi o schedari chiusi a chiave', 0, 0, 1, 0, NULL, 'Le cartelle sono in armadi o schedari chiusi a chiave.'),
 (2702, 27, 1, 'Archivio in un locale chiuso, lontano dall''acqua', 0, 0, 1, 0, NULL, 'L''archivio è in un locale chiuso, lontano da tubature.'),
 (2703, 27, 1, 'Cartelle mai lasciate incustodite', 0, 0, 1, 0, NULL, 'Le cartelle in uso non restano incustodite e a sera tornano in archivio.'),
 (2704, 27, 1, 'Documenti eliminati con distruggidocumenti o ditta', 0, 0, 1, 0, NULL, 'I documenti da eliminare sono distrutti in modo che non si possano leggere.'),
 (2705, 27, 1, 'Archivi aperti, senza chiusura', 0, 0, 1, 0, NULL, 'Alcuni archivi non si possono chiudere.'),

 (2801, 28, 1, 'Porta blindata o impianto di allarme', 0, 0, 1, 0, NULL, 'Porta blindata o impianto di allarme.'),
 (2802, 28, 1, 'Sala d''attesa separata e distanza di cortesia', 0, 0, 1, 0, NULL, 'Sala d''attesa separata dai locali di lavoro e distanza di cortesia.'),
 (2803, 28, 1, 'Schermi non visibili dal pubblico', 0, 0, 1, 0, NULL, 'Gli schermi non sono visibili dal pubblico.'),
 (2804, 28, 1, 'Estintori e rilevatori di fumo', 0, 0, 1, 0, NULL, 'Estintori e rilevatori di fumo.'),
 (2805, 28, 1, 'Estranei e addetti alle pulizie mai soli con i dati', 0, 0, 1, 0, NULL, 'Estranei e addetti alle pulizie non restano soli dove ci sono dati.');

INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, Prevede_Input, OBBLIGATORIA, FORMATO,
                      WIDHT_EXE, RISPOSTA_HELP, TESTO_RISPOSTE_PDF) VALUES
 (2901, 29, 1, 'Software house del programma gestionale', 0, 0, 1, 0, NULL, 'Software house del programma gestionale.'),
 (2902, 29, 1, 'Tecnico o ditta di assistenza informatica', 0, 0, 1, 0, NULL, 'Assistenza informatica.'),
 (2903, 29, 1, 'Servizio cloud o di copie in rete', 0, 0, 1, 0, NULL, 'Servizio cloud o di copie in rete.'),
 (2904, 29, 1, 'Consulente del lavoro o commercialista per le paghe', 0, 0, 1, 0, NULL, 'Elaborazione delle paghe.'),
 (2905, 29, 1, 'Ditta di archiviazione o distruzione dei documenti', 0, 0, 1, 0, NULL, 'Archiviazione o distruzione dei documenti.'),
 (2906, 29, 1, 'Piattaforma di televisita', 0, 0, 1, 0, NULL, 'Piattaforma di televisita.'),
 (2907, 29, 1, 'Nessuno', 0, 0, 1, 0, 'Nessun soggetto esterno tratta dati per lo studio', 'Nessun soggetto esterno tratta dati per conto dello studio.'),

 (3001, 30, 2, 'SOGGETTO', 0, 1, 1, 0, 'Ditta o professionista', 'Soggetto'),
 (3002, 30, 3, 'ATTIVITA', 0, 1, 1, 0, 'Che cosa fa per lo studio', 'Attività'),
 (3003, 30, 3, 'SEDE', 0, 1, 1, 0, 'Dove tratta i dati', 'Sede del trattamento'),
 (3004, 30, 1, 'ATTO_ART28', 0, 0, 1, 0, 'Ha firmato l''accordo o il contratto previsto dall''art. 28', 'Art. 28'),
 (3005, 30, 1, 'VERIFICATO', 0, 0, 1, 0, 'Lo studio ha verificato le sue garanzie', 'Garanzie verificate'),

 (3101, 31, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3102, 31, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3201, 32, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3202, 32, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3301, 33, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3302, 33, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3401, 34, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3402, 34, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3501, 35, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3502, 35, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3601, 36, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3602, 36, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3701, 37, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3702, 37, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),
 (3801, 38, 3, 'Probabilità', 0, 1, 1, 2500, 'Da 1 (improbabile) a 4 (molto probabile)', 'Probabilità: {RISPOSTA}'),
 (3802, 38, 3, 'Impatto', 0, 1, 1, 2500, 'Da 1 (trascurabile) a 4 (molto grave)', 'Impatto: {RISPOSTA}'),

 (3901, 39, 2, 'NUMERO', 0, 0, 1, 0, 'Numero della minaccia', 'N.'),
 (3902, 39, 2, 'MINACCIA', 0, 0, 1, 0, 'La minaccia valutata', 'Minaccia'),
 (3903, 39, 2, 'PROBABILITA', 0, 0, 1, 0, 'Da 1 a 4', 'P'),
 (3904, 39, 2, 'IMPATTO', 0, 0, 1, 0, 'Da 1 a 4', 'I'),
 (3905, 39, 2, 'LIVELLO', 0, 0, 1, 0, 'Calcolato da probabilità per impatto', 'Livello'),
 (3906, 39, 2, 'MISURE', 0, 0, 1, 0, 'Le misure indicate che contrastano la minaccia', 'Misure in atto'),
 (3907, 39, 2, 'INTERVENTI', 0, 0, 1, 0, 'Facoltativo: che cosa si farà', 'Interventi previsti'),

 (4001, 40, 1, 'Il titolare ha esaminato la valutazione', 0, 0, 2, 0, 'Il livello è calcolato: non si sceglie', 'Punteggio più alto {RISPOSTA}.'),
 (4002, 40, 2, 'Note', 0, 0, 1, 5000, 'Facoltative', 'Note: {RISPOSTA}'),

 (4101, 41, 2, 'Interventi previsti', 0, 1, 1, 5000, 'Le misure che abbasseranno i livelli alti', 'Interventi previsti: {RISPOSTA}'),
 (4102, 41, 2, 'In atto entro il', 0, 1, 4, 1500, 'Nel formato GG/MM/AAAA', 'Gli interventi saranno in atto entro il {RISPOSTA}.'),

 (4201, 42, 1, 'Informativa completa consegnata o pubblicata', 0, 0, 1, 0, 'Anche sul sito dello studio', 'L''informativa completa è consegnata ai pazienti o pubblicata.'),
 (4202, 42, 1, 'Avviso in sala d''attesa che rinvia all''informativa', 0, 0, 1, 0, NULL, 'Un avviso in sala d''attesa rinvia all''informativa completa.'),
 (4203, 42, 1, 'Informativa al personale', 0, 0, 1, 0, NULL, 'Anche il personale ha ricevuto la sua informativa.'),
 (4204, 42, 1, 'Informativa aggiornata al Regolamento', 0, 0, 1, 0, 'Con recapito, basi giuridiche, conservazione e reclamo', 'L''informativa è aggiornata ai contenuti degli artt. 13 e 14.'),
 (4205, 42, 1, 'Informativa non ancora predisposta', 0, 0, 1, 0, NULL, 'L''informativa non è ancora predisposta.'),

 (4301, 43, 1, 'Procedura scritta: chi riceve le richieste e chi risponde', 0, 0, 1, 0, NULL, 'Una procedura scritta indica chi riceve le richieste e chi risponde.'),
 (4302, 43, 1, 'Identità del richiedente verificata', 0, 0, 1, 0, NULL, 'Prima di rispondere si verifica l''identità del richiedente.'),
 (4303, 43, 1, 'Copia della cartella rilasciata su richiesta', 0, 0, 1, 0, NULL, 'Su richiesta si rilascia copia della documentazione sanitaria.'),
 (4304, 43, 1, 'Registro delle richieste e delle risposte', 0, 0, 1, 0, NULL, 'Le richieste e le risposte sono annotate in un registro.'),
 (4305, 43, 1, 'Nessuna procedura', 0, 0, 1, 0, NULL, 'Non c''è una procedura per le richieste.'),

 (4401, 44, 1, 'Chi si accorge di una violazione avvisa subito il titolare', 0, 0, 1, 0, NULL, 'Chi si accorge di una violazione avvisa subito il titolare.'),
 (4402, 44, 1, 'Il titolare valuta il rischio e notifica entro 72 ore', 0, 0, 1, 0, 'Notifica al Garante, art. 33', 'Il titolare valuta il rischio e, se serve, notifica la violazione al Garante senza ingiustificato ritardo e, ove possibile, entro 72 ore.'),
 (4403, 44, 1, 'Gli interessati sono avvisati se il rischio è elevato', 0, 0, 1, 0, 'Art. 34', 'Se il rischio è elevato gli interessati sono avvisati senza ingiustificato ritardo.'),
 (4404, 44, 1, 'Registro interno di tutte le violazioni', 0, 0, 1, 0, 'Art. 33, par. 5', 'Ogni violazione è annotata nel registro interno, anche se non notificata.'),
 (4405, 44, 1, 'Recapiti di software house e assistenza a portata di mano', 0, 0, 1, 0, NULL, 'I recapiti di software house e assistenza sono a portata di mano.'),
 (4406, 44, 1, 'Nessuna procedura', 0, 0, 1, 0, NULL, 'Non c''è una procedura per le violazioni.'),

 (4501, 45, 4, 'No', 0, 1, 1, 0, NULL, 'Nei dodici mesi precedenti non ci sono state violazioni.'),
 (4502, 45, 4, 'Sì, annotate nel registro:', 1, 1, 1, 4000, 'Quante e di che tipo', 'Violazioni nei dodici mesi precedenti, annotate nel registro: {RISPOSTA}.'),

 (4601, 46, 4, 'Non è necessaria perché', 1, 1, 1, 5000, 'Il motivo della decisione', 'Valutazione d''impatto non necessaria: {RISPOSTA}.'),
 (4602, 46, 4, 'È stata eseguita; data ed esito:', 1, 1, 1, 5000, 'Quando e con quale risultato', 'La valutazione d''impatto è stata eseguita: {RISPOSTA}.'),
 (4603, 46, 4, 'È necessaria e sarà eseguita entro il', 1, 1, 4, 1500, 'La data prevista, GG/MM/AAAA', 'La valutazione d''impatto è necessaria e sarà eseguita entro il {RISPOSTA}, prima di iniziare il trattamento (art. 35). Se dalla valutazione risultasse un rischio elevato che le misure non riducono, il titolare consulterà il Garante prima di procedere (art. 36).'),

 (4701, 47, 4, 'No, perché', 1, 1, 1, 5000, 'Il motivo della decisione', 'Il DPO non è designato: {RISPOSTA}.'),
 (4702, 47, 4, 'Sì:', 1, 1, 1, 5000, 'Nome e recapiti del DPO', 'Responsabile della protezione dei dati: {RISPOSTA}.'),

 (4801, 48, 2, 'Luogo', 0, 1, 1, 3000, 'Il comune in cui si firma', 'Luogo: {RISPOSTA}'),
 (4802, 48, 2, 'Data di questa versione', 0, 1, 4, 1500, 'Nel formato GG/MM/AAAA', 'Data: {RISPOSTA}'),
 (4803, 48, 2, 'Prossima revisione entro il', 0, 1, 4, 1500, 'Al più tardi fra un anno', 'Il documento sarà rivisto entro il {RISPOSTA}.'),
 (4804, 48, 2, 'Revisione a cura di', 0, 1, 1, 4000, 'Chi esegue la revisione', 'La revisione è affidata a {RISPOSTA}.'),

 (4901, 49, 1, 'Il titolare conferma la dichiarazione', 0, 0, 1, 0, NULL, 'Il titolare conferma la dichiarazione.');
