<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Sagittale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Assiale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Coronale</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <location filename="../../geometry/measurements/geometry_measuresupport.cpp" line="+310"/>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distanza tra i punti %1 e %2 è di
    %3 mm nel primo studio confrontato
    %4 mm nel secondo studio confrontato

Verificare che i punti siano stati selezionati correttamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distanza tra i punti %1 e %2 è di
    %3 mm sul modello Vreo
    %4 mm sui dati volumetrici (file DICOM)

Verificare che i punti siano stati selezionati correttamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Punti sospetti</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Piano a piano</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Cambia nome oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Cambia colore oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Rimuovi oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Duplica oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Inverti oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Cambia nome gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Cambia colore gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Rimuovi gruppo (separa gli oggetti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Duplica gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Inverti gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Esporta oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Carica oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Carica oggetto con scan body</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Aggiungi inserti all&apos;oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Aggiungi abutment all&apos;oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Taglia fori sugli impianti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Taglia fori sugli inserti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Crea nervo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Inizializzazione del programma. Attendere...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>L&apos;applicazione è già in esecuzione!</translation>
    </message>
    <message>
        <location filename="../../applicationsettings/settings_file.cpp" line="+276"/>
        <source>Set_Me_In_Settings</source>
        <translation>Set_Me_In_Settings</translation>
    </message>
    <message>
        <location filename="../../geometry/geometry_objectops.cpp" line="+149"/>
        <location filename="../../geometry/objects/geometrygroup_edits.cpp" line="+119"/>
        <location filename="../../geometry/objects/geometryobject.cpp" line="+305"/>
        <source>Duplicate</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Divisione dell&apos;oggetto...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Set-up manuale</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Generazione della cartella clinica...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Impossibile scrivere la cartella clinica.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Blu navy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Orchidea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location filename="../../utils/version.cpp" line="+10"/>
        <source>Mirova</source>
        <translation>Mirova</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../interview/diagnostic.h" line="+20"/>
        <source>Diagnostic</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Colloquio con il paziente</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Studio di confronto</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Sovrapposizione</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>ORIGINALE</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-51"/>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>File del modello modificato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Salvare il file del modello?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Salvataggio dello studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Questo file verrà salvato sul computer locale. Non cambierà sul server di Halvik.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>Salva immagine CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>Immagini ISO (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>L&apos;immagine non può essere scritta all&apos;interno di %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>Creazione del contenitore CD...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Errore durante il salvataggio dei file del modello</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>File di modello (*.qzt *.q7m)</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+126"/>
        <location line="+141"/>
        <location filename="../mainwindow_models.cpp" line="+164"/>
        <location line="+43"/>
        <location line="+26"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+21"/>
        <location line="+204"/>
        <location line="+20"/>
        <location filename="../mainwindow_volume.cpp" line="+99"/>
        <location line="+20"/>
        <location line="+23"/>
        <source>Loading error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>Non è possibile aggiungere altri modelli a questo caso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Carica file del modello</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Errore durante il caricamento del file dello studio</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>File mesh (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>File STL (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>Importa file STL</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Errore di allocazione della memoria</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+37"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-183"/>
        <location line="+28"/>
        <location line="+113"/>
        <location line="+98"/>
        <location filename="../mainwindow_models.cpp" line="+36"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+213"/>
        <source>Loading model file</source>
        <translation>Caricamento del file del modello</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <location line="+149"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-239"/>
        <location line="+29"/>
        <location line="+113"/>
        <location line="+101"/>
        <location filename="../mainwindow_models.cpp" line="+7"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+1"/>
        <source>Error during loading model file</source>
        <translation>Errore durante il caricamento del file del modello</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Calcolo dello stripping</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+70"/>
        <location line="+55"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-228"/>
        <location filename="../mainwindow_models.cpp" line="-27"/>
        <location line="+65"/>
        <location line="+50"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+33"/>
        <source>Open model file</source>
        <translation>Apri file del modello</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Salva file del modello con nome</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Apri file del modello per il confronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>Apri DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>Apri cartella DICOM...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Apri radiografia come volume...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Salva file del modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Informazioni sul modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Chiudi file del modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Esporta separatamente gli oggetti visibili</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Apri file dell&apos;articolatore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Stampa vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Stampa vista (sfondo bianco)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Stampa occlusione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Stampa vista frontale del modello 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Stampa vista sinistra del modello 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Stampa vista destra del modello 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Stampa vista dall&apos;alto del modello 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Stampa vista dal basso del modello 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Apri modello successivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Sovrapponi modelli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Annulla sovrapposizione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Apri studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Apri studio per il confronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Carica attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Unisci oggetti superiori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Unisci oggetti inferiori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Unisci oggetti superiori dalla vista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Unisci oggetti inferiori dalla vista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Sostituisci oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Segmentazione dei denti in serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Blocca studio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Esporta attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Genera PDF con sei viste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Apri finestra di gestione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Sei viste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Viste personalizzate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Vista di sovrapposizione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Quattro viste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Vista dell&apos;occlusione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>Due viste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Vista prospettica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Vista stereo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Vista sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Vista destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Mostra entrambe le arcate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Mostra mascellare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Mostra mandibola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Nascondi zoccoli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Nascondi lato sinistro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Nascondi lato destro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Scegli punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Sposta oggetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Ruota oggetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Sposta perno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Scala oggetto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>Mostra oggetti 3D</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Sposta il piano corrente in avanti (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Sposta il piano corrente in avanti (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Sposta il piano corrente indietro (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Sposta il piano corrente indietro (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Sezione con il piano corrente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Inverti sezione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Misura dell&apos;angolo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Misura del segmento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Stampa misure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Misura del punto di riferimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Mostra piani</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Mostra volume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Mostra contorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>Mostra MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Mostra volume in alta qualità</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>Scambia destra e sinistra dei DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>Scambia testa e piedi dei DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Scambia anteriore e posteriore dei DICOM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Scatta immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>Genera XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Mostra occlusione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Mostra contatti occlusali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Aggiorna occlusione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Mostra collisioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Impostazioni dell&apos;applicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Mostra/nascondi tutte le schede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Ripristina l&apos;interfaccia del programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Rileva collisioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Cronologia delle versioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Istruzioni per l&apos;uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Carica attachment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Scegli file di cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Esiste già una cefalometria con questo nome. Continuare?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Rimuovere?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Rimuovere questa cefalometria? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>Scambia davanti e dietro dei DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>Scambia alto e basso dei DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>Stampa modello 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>M&amp;ovimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Vista corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Piani</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Gestisci modelli</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>Oggetti 3D</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Articolatore</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <location line="-354"/>
        <location line="+285"/>
        <location line="+78"/>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+284"/>
        <location line="+78"/>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Cartella del paziente</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Arcate</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>Oggetto 3D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>File di modello (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Unione dei denti superiori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Unione dei denti inferiori</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Preparazione dei modelli semi-pro...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>File dell&apos;articolatore (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Caricamento del file dell&apos;articolatore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Errore durante il caricamento del file dell&apos;articolatore</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>File di modello (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Sostituzione oggetto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Seleziona oggetto</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Nessun oggetto trovato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Importazione attachment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Seleziona il dente di appartenenza</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>File di studio (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Taglio degli oggetti...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Carica file dello studio</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Salvataggio del file del modello</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>File di modello (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Errore durante il salvataggio del file del modello</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>Apri file DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>File DICOM (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>Apri cartella DICOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Apri radiografia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Errore durante il caricamento dei file DICOM</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>Caricamento dei file DICOM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Caricamento della radiografia</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Errore durante il caricamento della radiografia</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Definisci scorciatoie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Scorciatoia per l&apos;operazione selezionata:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Assegna nuova scorciatoia</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>La nuova scorciatoia è già assegnata a:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Apri file del modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Apri file del modello per il confronto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Aperto di recente %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>informazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Le nuove scorciatoie da tastiera funzioneranno dopo il riavvio del programma</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Colore della griglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Misure dell&apos;arcata superiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Misure dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Misura attiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Asse di simmetria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Simmetria mascellare sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Simmetria mascellare destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Simmetria mandibolare sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Simmetria mandibolare destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Piano orizzontale attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Piano sagittale attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Piano frontale attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Punti del contorno del dente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Contorni dei denti non completati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Contorni dei denti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Asse del dente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Arcata superiore 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Arcata inferiore 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>Punti dell&apos;arcata 3D 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>Punti dell&apos;arcata 3D 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Arco di brackets giallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Arco di brackets blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Arco di brackets rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Gengiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Punto di pressione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Altri elementi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Prima etichetta aggiuntiva per le immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Seconda etichetta aggiuntiva per le immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Terza etichetta aggiuntiva per le immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Quarta etichetta aggiuntiva per le immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Quinta etichetta aggiuntiva per le immagini</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Annulla </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Ripristina predefiniti </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>Dal sistema operativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Dimensione massima delle immagini aggiunte (in pixel)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Non ritagliare le immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Non applicare alle radiografie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Formato di descrizione dei denti:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Distanza tra gli occhi in modalità stereo (in mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valore massimo del rosso in modalità stereo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valore massimo del ciano in modalità stereo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotazione iniziale delle viste sagittali (in gradi)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Passo di spostamento in modalità di posizionamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Consenti una sola copia dell&apos;applicazione in esecuzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Mostra sistema di coordinate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Esporta misure e analisi in un file XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Esporta sempre le statistiche dell&apos;occlusione in un file XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Mostra i piani alla fine delle misure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Crea i segmenti dell&apos;indice PAR dalle misure dei denti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Mostra modelli lucidi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Imposta la vista personalizzata all&apos;avvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Consenti la modifica della vista personalizzata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Consenti la modifica delle schede</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Mostra informazioni sulla nuova versione all&apos;avvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Altezza degli incisivi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Passo di rotazione (in gradi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Passo di traslazione (in mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Moltiplicatore del movimento dei tessuti molli</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Apri sempre i modelli dal seguente percorso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Seleziona  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Usa l&apos;indirizzo di aggiornamento</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Dimensione del piano</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Griglia del piano XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Griglia del piano YZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Griglia del piano ZX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Mostra griglia all&apos;avvio</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Usa questa etichetta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Per applicare le impostazioni riavviare l&apos;applicazione</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Impossibile salvare le impostazioni nel file %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Seleziona l&apos;icona per l&apos;etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>File di immagine (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Scegli i modelli da sovrapporre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Primo modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Secondo modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [senza data]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Imposta la distanza minima tra i denti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Imposta lo stripping distale del dente (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Imposta lo stripping mesiale del dente (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotazione %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Spostamento %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusione dell&apos;articolatore virtuale: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno ai condili: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo destro: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo sinistro: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic destro sul modello per scegliere un punto di sovrapposizione</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Hai scelto %1 punto/i</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic destro per scegliere un punto per la chirurgia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic destro per scegliere un punto del sistema di coordinate globale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic destro per scegliere il punto del condilo destro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic destro per scegliere il punto del condilo sinistro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic destro per scegliere l&apos;oggetto da dividere</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic destro per scegliere un punto di misura</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic destro per scegliere un punto di macromisura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic destro per scegliere un punto guida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic destro per scegliere un punto del piano</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic destro per scegliere un punto di simmetria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Non è possibile scegliere più di un punto contemporaneamente sullo stesso lato dell&apos;asse «y»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Clic destro per aggiungere una regione di nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic destro per scegliere i punti della dima chirurgica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Collisione rilevata</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic destro per scegliere un punto del contorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic destro su un punto del contorno per aggiungere un nuovo punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic destro su un punto del contorno per rimuovere questo punto</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Come aggiungere un nuovo modello?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Aggiungi solo il modello 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Uniscilo a un altro modello</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Questa operazione eliminerà tutte le note e le foto. Continuare?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Informazioni sul modello</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Contatore modifiche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Firma digitale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Checksum non trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Dettagli checksum</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Il modello è originale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Il modello è stato modificato</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Scollega attachment</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Blocco dello spostamento degli oggetti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Blocco del raggruppamento degli oggetti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Spostamento dell&apos;oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Rotazione dell&apos;oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Trasformazioni attorno al punto perno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Ripristina trasformazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Cambia nome oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Cambia colore oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Rimuovi oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Esporta oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Rimuovi gruppo (separa gli oggetti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Cambia nome gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Cambia colore gruppo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Crea gruppo dagli oggetti visibili</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Nome dell&apos;oggetto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Superficie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Numero di facce:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>Esportazione del file STL...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Soglia delle facce:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Angolo min.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Lato min. del triangolo:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Nascita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Numero civico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Trattamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Trattamento completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Inizio trattamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Fine trattamento</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Nuovo paziente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Paziente:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Compilare almeno i campi nome e cognome!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Uscire davvero senza salvare?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Secondo piano</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Proietta le misure sul piano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Proietta le misure dei denti superiori sul piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Proietta le misure dei denti inferiori sul piano</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>Opzioni di importazione STL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Seleziona le opzioni di importazione del file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>Centra la geometria 3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>Inverti la geometria 3D</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Mostra la sezione sinistra del volume</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Mostra la sezione frontale del volume</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Mostra la sezione destra del volume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Cancella punti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Cancella l&apos;ultimo punto nella vista superiore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Cancella l&apos;ultimo punto nella vista inferiore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Sovrapponi ogni parte separatamente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Trasformazione comune</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Sposta scheda in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Sposta scheda in basso</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Cronologia delle versioni</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Nuovo layout di sovrapposizione con due modelli affiancati e sovrapposti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Layout di viste personalizzati: qualsiasi numero di viste in una griglia scelta dall&apos;utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Modelli di più fasi conservati in uno studio e gestiti in una finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Gestione modelli: rinomina, riordina e rimuovi i modelli di uno studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Sostituire un modello con un altro file di modello mantiene il piano di trattamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Sostituzione di un singolo oggetto con un file mesh in un unico passo di annullamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Attachment importati da file e collegati al dente scelto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Unione di denti, gengiva e attachment per il set-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Elaborazione in serie di più file di modello uno dopo l&apos;altro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Contenitore dello studio per CD con il programma e il suo studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Nuova scheda degli oggetti 3D con gruppi, icone e menu contestuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Le schede del pannello destro possono essere spostate in alto e in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Gruppi comprimibili in ogni scheda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Nuovi campi di valore con tasti di passo e rotella del mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Scelta del colore di ogni oggetto dal suo menu contestuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Le scorciatoie da tastiera di ogni operazione possono essere ridefinite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Le scorciatoie in conflitto vengono rilevate e possono essere riassegnate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Le scorciatoie possono essere riportate ai valori predefiniti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Interfaccia utente in russo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>La lingua può essere cambiata senza riavviare il programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Cinque temi con icone proprie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Suggerimenti accanto ai controlli, disattivabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Misure piano-piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Misure punto-punto con strumenti di selezione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Visualizzazione delle sole aree di contatto dei denti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Griglia millimetrata nelle viste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Schermate dell&apos;intero layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Importazione di mesh nei formati STL, OBJ, PLY e VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Esportazione di mesh in STL binario e testuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Rimozione di piccole parti separate di una mesh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>L&apos;apertura e il salvataggio degli studi non bloccano più la finestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Avanzamento mostrato per ogni operazione lunga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Dimensione della finestra e posizione delle barre degli strumenti ripristinate all&apos;avvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Ripristino del layout della finestra dal menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Viene eseguita una sola copia del programma alla volta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Avvio più rapido con modelli grandi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Molte piccole correzioni dell&apos;interfaccia utente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Rilevamento delle collisioni tra i denti di entrambe le arcate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Profondità di penetrazione dei denti in collisione mostrata a colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Riduzione interprossimale pianificata per ogni contatto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Controllo dello stripping prima del salvataggio del set-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Fasi del set-up con proprie posizioni dei denti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Posizione finale mostrata dalla barra degli strumenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Analisi di Bolton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Discrepanza di lunghezza dell&apos;arcata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Larghezze dei denti misurate lungo l&apos;arcata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Misure di overjet e overbite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Curva di Spee mostrata nella vista laterale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Piano occlusale definito da tre punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Sezioni dei modelli con un piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Piani spostati in avanti e indietro con i tasti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Gli zoccoli dei modelli possono essere nascosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Il lato sinistro o destro dei modelli può essere nascosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Proiezione prospettica e isometrica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Vista stereo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Attachment a forma di cubo, sfera, ovale e trapezio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Stampa della vista corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>Report PDF con sei viste dei modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Note e immagini aggiunte al modello principale o attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Annulla e ripeti per ogni modifica del modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Disegno più rapido dei modelli grandi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Analisi cefalometrica su teleradiografie laterali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Punti cefalometrici posizionati con una lente d&apos;ingrandimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Analisi cefalometriche di diversi autori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Esportazione dei risultati cefalometrici in una tabella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Tracciato del profilo dei tessuti molli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Sovrapposizione di due cefalogrammi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Radiografie grandi mostrate a riquadri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Luminosità e contrasto delle immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Rotazione e specchiatura delle immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Calibrazione delle immagini tramite una distanza nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Immagini del paziente conservate nello studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Colloquio con il paziente con risposte stampabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Elenco delle diagnosi con voci proprie dell&apos;utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Testo del piano di trattamento nello studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>File di studio compressi a dimensioni minori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>I file di studio più vecchi vengono aperti e convertiti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Salvataggio sicuro dello studio: il vecchio file viene conservato finché il nuovo non è scritto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>File aperti di recente nel menu File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Finestra delle impostazioni con le opzioni del programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Correzioni delle misure nella mandibola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Dati volumetrici TC mostrati accanto ai modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Rendering volumetrico in alta qualità e MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Intervallo di densità scelto con un cursore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Sezioni del volume in tre direzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Modelli creati dagli strati del volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Pianificazione implantare nel volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Impianti di diversi produttori in un catalogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Canale del nervo tracciato attraverso le sezioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Distanza di un impianto dal canale del nervo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Curva panoramica disegnata sulla sezione assiale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Immagine panoramica calcolata dal volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>Serie DICOM lette da cartelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>File DICOM conservati con lo studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Modelli registrati sul volume tramite punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Schermate delle viste del volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Modalità del mouse per rotazione, spostamento e zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Manuale di aiuto aperto dal menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Caricamento più rapido dei dati volumetrici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Set-up virtuale dei denti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Denti spostati e ruotati con il mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Movimenti dei denti inseriti come valori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Assi dei denti mostrati e modificabili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>La gengiva segue i denti spostati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Segmentazione dei denti dal modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Contorni dei denti modificati punto per punto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Numerazione dei denti in notazione FDI e universale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Denti mancanti segnati nello studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>File dell&apos;articolatore virtuale caricati con i modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Contatti occlusali mostrati a colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Modelli di entrambe le arcate allineati in occlusione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Oggetti elencati con visibilità e trasparenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Oggetti raggruppati e separati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Colori degli oggetti salvati nello studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Le barre degli strumenti possono essere spostate e nascoste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Nuove icone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Diversi layout di viste: una, due e quattro viste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Viste frontale, posteriore, sinistra, destra, dall&apos;alto e dal basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Ogni vista mantiene la propria telecamera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Illuminazione dei modelli migliorata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Trasparenza di ogni oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Misure di distanze sui modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Misure di angoli sui modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Misure elencate e salvate con lo studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Forma dell&apos;arcata mostrata sul modello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Simmetria dell&apos;arcata verificata rispetto alla linea mediana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Vengono letti i file di studio della versione precedente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Studio aperto dalla riga di comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Errori di caricamento segnalati in un messaggio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Correzioni della stampa delle viste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Modelli superiore e inferiore in un unico studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Modelli aperti da file STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Zoccoli aggiunti ai modelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Modelli rifilati con un piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Modelli ruotati nel piano occlusale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Zoom per adattare i modelli alla vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Dati del paziente inseriti con lo studio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Studio salvato nel proprio formato di file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Viste stampate con il nome del paziente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Tasti della tastiera per le viste standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Disegno più rapido su schede grafiche meno recenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Correzioni del caricamento dei modelli</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Prima versione pubblicata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Modelli dentali digitali mostrati in 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Modelli ruotati, spostati e ingranditi con il mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Colore del modello scelto dall&apos;utente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Misura semplice della distanza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Schermate della vista salvate come immagini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Stampa delle viste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Interfaccia utente in inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Impostazioni del programma conservate tra le sessioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Finestra Informazioni con la versione del programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Installazione da CD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo versione 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo versione 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo versione 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo versione 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo versione 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo versione 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo versione 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo versione 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Visualizza immagine</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Dove aggiungere?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Dove aggiungere le risorse?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Modello principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Modello attivo</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Nessuna geometria caricata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Nessuna matrice con nome</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Nessun dente</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> inferiore - unione COMPLETATA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> superiore - unito</translation>
    </message>
</context>
</TS>
