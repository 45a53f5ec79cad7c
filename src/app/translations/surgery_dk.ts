<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Sagittal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Aksial</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Koronal</translation>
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
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm i den første sammenlignede undersøgelse
    %4 mm i den anden sammenlignede undersøgelse

Kontrollér, om punkterne er valgt korrekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Afstanden mellem punkt %1 og %2 er
    %3 mm på Vreo-modellen
    %4 mm i volumendata (DICOM-filer)

Kontrollér, om punkterne er valgt korrekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Mistænkelige punkter</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Plan til plan</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Skift objektnavn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Skift objektfarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Fjern objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Dupliker objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Vend objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Skift gruppenavn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Skift gruppefarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Fjern gruppe (opløs objektgruppe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Dupliker gruppe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Vend gruppe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Eksporter objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Upload objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Upload objekt med scanbodies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Tilføj indsatser til objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Tilføj abutments til objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Skær huller efter implantater</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Skær huller efter indsatser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Opret nerve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Programmet initialiseres. Vent venligst...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Programmet kører allerede!</translation>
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
        <translation>Kopi</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Opdeler objekt...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Udgangsposition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Manuelt set-up</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Genererer patientjournal...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Patientjournalen kunne ikke skrives.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Koral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limegrøn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Orkidé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Lyserød</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Blomme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Tomatrød</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Turkis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gul</translation>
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
        <translation>Diagnostik</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Lægesamtale</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Sammenligningsstudie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Superimponering</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>version</translation>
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
        <translation>Skift sprog</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>Ændret modelfil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Vil du gemme modelfilen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Gemmer studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Denne fil gemmes på din lokale computer. Den ændres ikke på Halviks server.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>Gem cd-billede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>ISO-billeder (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Billedet kan ikke skrives inde i %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>Opretter cd-container...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Fejl ved lagring</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Fejl ved lagring af modelfil(er)</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Modelfiler (*.qzt *.q7m)</translation>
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
        <translation>Fejl ved indlæsning</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>Du kan ikke tilføje flere modeller til denne sag</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Indlæs modelfil</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Indlæser studiefil</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Fejl ved indlæsning af studiefil</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Ny model</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Mesh-filer (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>STL-filer (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>Importer STL-fil</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Fejl ved hukommelsestildeling</translation>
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
        <translation>Indlæser modelfil</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Hukommelsesfejl</translation>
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
        <translation>Fejl ved indlæsning af modelfil</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Beregner stripping</translation>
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
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Gem modelfil som</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Ny fil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Åbn modelfil til sammenligning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>Åbn DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>Åbn DICOM-mappe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Åbn røntgenbillede som volumen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Gem modelfil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Luk modelfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Eksporter synlige objekter hver for sig</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Åbn artikulatorfil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Udskriv visning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Udskriv visning (hvid baggrund)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Udskriv okklusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Udskriv model set forfra 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Udskriv model set fra venstre 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Udskriv model set fra højre 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Udskriv model set ovenfra 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Udskriv model set nedefra 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Importer kefalometri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Eksporter kefalometri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Åbn næste model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Administrer modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Superimponer modeller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Annuller superimponering</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Åbn studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Åbn studie til sammenligning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Upload model</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Flet øvre objekter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Flet nedre objekter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Flet øvre objekter fra visning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Flet nedre objekter fra visning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Erstat objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Batch-segmentering af tænder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Lås studie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Eksporter attachments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Generer PDF med seks visninger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Åbn administrationsdialog</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Seks visninger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Brugerdefinerede visninger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Superimponeringsvisning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Fire visninger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Én visning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Okklusionsvisning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>To visninger</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Perspektivvisning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Stereovisning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Nulstil visning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Set forfra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Set bagfra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Set fra venstre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Set fra højre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Set ovenfra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Set nedefra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Vis gitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Vis begge kæber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Vis overkæbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Vis underkæbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Skjul sokler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Skjul venstre side</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Skjul højre side</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Panorer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Roter</translation>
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
        <translation>Enkelt</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Vælg punkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Flyt objekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Roter objekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Flyt omdrejningspunkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Skaler objekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>Vis 3D-objekter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Flyt aktuelt plan anteriort (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan anteriort (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Flyt aktuelt plan posteriort (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Flyt aktuelt plan posteriort (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Snit med aktuelt plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Omvendt snit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Nulstil snit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Punkt til punkt-måling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Punkt til plan-måling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Vinkelmåling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Segmentmåling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Plan til plan-måling</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Overbid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Projicer på plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Udskriv målinger</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Referencepunktsmåling</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Vis planer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Vis volumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Vis omrids</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>Vis MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Vis volumen i høj kvalitet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>Byt højre og venstre i DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>Byt hoved og fod i DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Byt anterior og posterior i DICOM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>Generer XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Vis okklusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Vis okklusionskontakter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Opdater okklusion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Vis kollisioner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Programindstillinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Skift sprog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Vis/skjul alle faner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Nulstil programmets brugerflade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Find kollisioner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Brugsanvisning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Måne</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Slutposition</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Startposition</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Indlæs attachment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Importer kefalometri</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Vælg kefalometrifil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kefalometrifiler (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Der findes allerede en kefalometri med det navn. Vil du fortsætte?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Eksporter kefalometri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kefalometrifil (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Fjern?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Vil du fjerne denne kefalometri? Handlingen kan ikke fortrydes!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Slet kefalometri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>Byt for og bag i DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>Byt top og bund i DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>Udskriv model 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>&amp;Bevægelse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Aktuel visning</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Planer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Snit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>Værk&amp;tøjer</translation>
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
        <translation>Vindue</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Værktøjslinjer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Administrer modeller</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Faner</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>3D-objekter</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Artikulator</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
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
        <translation>Bevægelse</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Patientkort</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Kefalometri</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Tandsegmentering</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Alignere</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Buer</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>3D-objekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Måling</translation>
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
        <translation>Kefalometri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Modelfiler (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Fletter overkæbens tænder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Fletter underkæbens tænder</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Forbereder semi-pro-modeller...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatorfiler (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Indlæser artikulatorfil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Fejl ved indlæsning af artikulatorfil</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Modelfiler (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Erstatning af objekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Vælg objekt</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Ingen objekter fundet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Import af attachment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Vælg overordnet tand</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Fejl ved eksport af fil</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Studiefiler (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Skærer objekter...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Indlæs studiefil</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Gemmer modelfil</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Modelfil (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Fejl ved lagring af modelfil</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>Åbn DICOM-fil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>DICOM-filer (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>Åbn DICOM-mappe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Åbn røntgenbillede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Billeder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Fejl ved indlæsning af DICOM-filer</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>Indlæser DICOM-filer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Indlæser røntgenbillede</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Fejl ved indlæsning af røntgenbillede</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Definer genveje</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Genvej til den valgte handling:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Tildel ny genvej</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Tildel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Den nye genvej er allerede tildelt til:</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset to default</source>
        <translation>Nulstil til standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Åbn modelfil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Åbn modelfil til sammenligning</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Senest åbnede %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Nye tastaturgenveje virker, når programmet er genstartet</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Gitterfarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Overkæbens bue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Målinger af overkæbens bue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Underkæbens bue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Målinger af underkæbens bue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Aktiv måling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Symmetriakse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Overkæbens symmetri venstre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Overkæbens symmetri højre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Underkæbens symmetri venstre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Underkæbens symmetri højre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Horisontalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Aktivt horisontalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Sagittalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Aktivt sagittalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Frontalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Aktivt frontalplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Punkter på tandkontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Ufærdige tandkonturer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Tandkonturer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Tandakse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Overkæbens bue 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Underkæbens bue 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>Buens 3D-punkter 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>Buens 3D-punkter 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Gul bracketbue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Blå bracketbue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Rød bracketbue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Gingiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Trykpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Andre elementer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Første ekstra billedmærke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Andet ekstra billedmærke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Tredje ekstra billedmærke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Fjerde ekstra billedmærke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Femte ekstra billedmærke</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Annuller </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Nulstil til standard </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>Fra operativsystemet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Punktum</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maksimal størrelse på tilføjede billeder (i pixel)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Beskær ikke billeder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Anvend ikke på røntgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Format for tandbetegnelse:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Øjenafstand i stereotilstand (i mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maksimal rødværdi i stereotilstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maksimal cyanværdi i stereotilstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Indledende rotation af sagittale visninger (i grader)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Forskydningstrin i tilstanden efter positionering</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Tillad kun én kørende kopi af programmet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Vis lineal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Vis koordinatsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Eksporter målinger og analyser til XML-fil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Gennemtving eksport af okklusionsstatistik til XML-fil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Vis planer efter målingerne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Opret PAR-indekssegmenter ud fra tandmålinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Vis skinnende modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Vis brugerdefineret widget ved start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Aktiver tilstand med brugerdefineret widget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Aktiver fanetilstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Vis information om ny version ved start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Incisivernes højde</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Enkelt rotationstrin (i grader)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Enkelt forskydningstrin (i mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator for bløddelsbevægelse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Åbn altid modeller fra følgende sti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Vælg  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Brug opdateringsadresse</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Planstørrelse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Gitter i XY-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Gitter i YZ-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Gitter i ZX-plan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Vis gitter ved start</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Brug dette mærke</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Vælg ikon</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Genstart programmet for at anvende indstillingerne</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Indstillingerne kunne ikke gemmes i filen %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Vælg ikon til mærke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Billedfiler (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Vælg modeller til superimponering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Første model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Anden model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Eksporter kefalometri</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [ingen dato]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Angiv minimal tandafstand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Afstand:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Angiv distal stripping af tand (-)</translation>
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
        <translation>Angiv mesial stripping af tand (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotation %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Panorering %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusion i virtuel artikulator: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotation i virtuel artikulator om kondylerne: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotation i virtuel artikulator om højre kondyl: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotation i virtuel artikulator om venstre kondyl: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Højreklik på modellen for at vælge et punkt til superimponering</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Du har valgt %1 punkt(er)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Højreklik for at vælge et punkt til kirurgi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Højreklik for at vælge et punkt i det globale koordinatsystem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Højreklik for at vælge punkt på højre kondyl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Højreklik for at vælge punkt på venstre kondyl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Højreklik for at vælge det objekt, der skal opdeles</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Højreklik for at vælge et målepunkt</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Højreklik for at vælge et makromålepunkt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Højreklik for at vælge et styrepunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Højreklik for at vælge et planpunkt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Højreklik for at vælge et symmetripunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Du kan ikke vælge mere end ét punkt på samme side af &apos;y&apos;-aksen ad gangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Højreklik for at tilføje et noteområde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Højreklik for at vælge punkter til borskabelon</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Kollision fundet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Højreklik for at vælge et konturpunkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Højreklik på et konturpunkt for at tilføje et nyt punkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Højreklik på et konturpunkt for at fjerne punktet</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Hvordan skal en ny model tilføjes?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Tilføj kun 3D-model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Flet den med en anden model</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Fjern valgte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Advarsel!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Denne handling sletter alle noter og fotos. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Modeloplysninger</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Ændringstæller</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Digital signatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Kontrolsum ikke fundet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Detaljer om kontrolsum</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Modellen er original</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Modellen er ændret</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Frigør attachments</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Lås objekters bevægelse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Lås objekters gruppering</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Flytning af objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Rotation af objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Brug transformationer om omdrejningspunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Nulstil transformation</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Skift objektnavn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Skift objektfarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Fjern objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Eksporter objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Vis alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Skjul alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Fjern gruppe (opløs objektgruppe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Skift gruppenavn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Skift gruppefarve</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Opret gruppe af synlige objekter</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Nyt navn:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Objektegenskaber</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Objektnavn:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Farve:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Overflade:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Antal flader:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>Eksporterer STL-fil...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Eksportfejl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Fejl ved eksport af fil</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Optimering</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Fladetærskel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Min. vinkel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Min. trekantkant:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Personlige oplysninger</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Fornavn:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Efternavn:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Født</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Dato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Sted:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Gade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Husnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Behandling afsluttet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Behandlingsstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Behandlingsslut</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Ny patient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Afslut uden at gemme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Udfyld mindst felterne fornavn og efternavn!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Bekræft afslutning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Er du sikker på, at du vil afslutte uden at gemme?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Plan til plan-måling</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Første plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Andet plan</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Projicer på plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Projicer målinger på plan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Projicer målinger af overkæbens tænder på plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Projicer målinger af underkæbens tænder på plan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>ingen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>Indstillinger for STL-import</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Vælg indstillinger for filimport</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>Centrer 3D-geometri</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>Inverter 3D-geometri</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Vis venstre volumensnit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Vis forreste volumensnit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Vis højre volumensnit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Superimponer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Ryd punkter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Ryd sidste punkt i øvre visning</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Ryd sidste punkt i nedre visning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Superimponer hver del for sig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Fælles transformation</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Flyt fane op</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Flyt fane ned</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Vis tips</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Versionshistorik</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Nyt superimponeringslayout med to modeller side om side og oven på hinanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Brugerdefinerede visningslayouts: et vilkårligt antal visninger i et gitter valgt af brugeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Modeller fra flere stadier i ét studie, administreret i ét vindue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Modeladministration: omdøb, omarranger og fjern modeller i et studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Når en model erstattes af en anden modelfil, bevares behandlingsplanen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Erstatning af et enkelt objekt med en mesh-fil som ét fortrydelsestrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Attachments importeret fra filer og knyttet til den valgte tand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Fletning af tænder, gingiva og attachments til set-up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Batchbehandling af flere modelfiler efter hinanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Studiecontainer til cd med programmet og dets studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Ny fane for 3D-objekter med grupper, ikoner og genvejsmenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Fanerne i højre panel kan flyttes op og ned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Sammenklappelige grupper i alle faner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Nye værdifelter med trintaster og musehjul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Farvevalg for hvert objekt fra dets genvejsmenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Tastaturgenveje for alle handlinger kan omdefineres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Modstridende genveje findes og kan tildeles igen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Genveje kan nulstilles til standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Russisk brugerflade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Sproget kan skiftes uden at genstarte programmet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Fem temaer med egne ikoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Tips ved kontrolelementerne, som kan slås fra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Plan til plan-målinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Punkt til punkt-målinger med valgværktøjer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Visning af kun tændernes kontaktflader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Millimetergitter i visningerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Skærmbilleder af hele layoutet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Import af mesh i formaterne STL, OBJ, PLY og VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Eksport af mesh i binær og tekstbaseret STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Fjernelse af små løse dele af et mesh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Åbning og lagring af studier blokerer ikke længere vinduet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Fremdrift vises for alle lange handlinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Vinduesstørrelse og værktøjslinjernes placering gendannes ved start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Nulstilling af vindueslayoutet fra menuen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Kun én kopi af programmet kører ad gangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Hurtigere start med store modeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Mange mindre rettelser i brugerfladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Kollisionsdetektion mellem tænderne i begge kæber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Penetrationsdybde for kolliderende tænder vist i farver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Interproksimal reduktion planlagt pr. kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Kontrol af stripping, før set-up gemmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Set-up-stadier med egne tandpositioner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Slutposition vist fra værktøjslinjen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Bolton-analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Diskrepans i buelængde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Tandbredder målt langs buen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Målinger af overjet og overbid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Spee-kurve vist i sidevisningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Okklusalplan defineret ved tre punkter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Snit gennem modellerne med et plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Planer flyttes anteriort og posteriort med taster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Modellernes sokler kan skjules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Modellernes venstre eller højre side kan skjules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Perspektivisk og isometrisk projektion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Stereovisning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Attachments formet som terning, kugle, oval og trapez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Udskrivning af den aktuelle visning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>PDF-rapport med seks visninger af modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Noter og billeder føjet til hovedmodellen eller den aktive model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Fortryd og gentag for alle ændringer af modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Hurtigere tegning af store modeller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Kefalometrisk analyse på laterale røntgenbilleder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Kefalometriske punkter placeret med lup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Kefalometriske analyser efter flere forfattere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Eksport af kefalometriske resultater til en tabel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Optegning af bløddelsprofilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Superimponering af to kefalogrammer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Store røntgenbilleder vist i fliser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Lysstyrke og kontrast i billeder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Rotation og spejlvending af billeder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Kalibrering af billeder ud fra en kendt afstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Billeder af patienten gemt i studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Patientsamtale med svar, der kan udskrives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Diagnoseliste med brugerens egne punkter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Tekst til behandlingsplan i studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Studiefiler komprimeret til en mindre størrelse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Ældre studiefiler åbnes og konverteres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Studiet gemmes sikkert: den gamle fil bevares, indtil den nye er skrevet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Senest åbnede filer i filmenuen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Indstillingsdialog med programmets valgmuligheder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Rettelser af målinger i underkæben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Volumendata fra CT-scanninger vist ved siden af modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Volumengengivelse i høj kvalitet og MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Tæthedsinterval valgt med en skyder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Snit gennem volumen i tre retninger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Modeller oprettet ud fra volumenlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Implantatplanlægning i volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Implantater fra flere producenter i et katalog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Nervekanal sporet gennem snittene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Afstand fra implantat til nervekanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Panoramakurve tegnet på det aksiale snit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Panoramabillede beregnet ud fra volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>DICOM-serier læst fra mapper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>DICOM-filer gemt sammen med studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Modeller registreret til volumen ved hjælp af punkter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Skærmbilleder af volumenvisningerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Musetilstande til rotation, panorering og zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Hjælpemanual åbnet fra menuen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Hurtigere indlæsning af volumendata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Virtuelt set-up af tænderne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Tænder flyttes og roteres med musen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Tandbevægelser indtastet som værdier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Tandakser vist og redigeret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Gingiva følger de flyttede tænder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Segmentering af tænderne fra modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Tandkonturer redigeret punkt for punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Tandnummerering i FDI- og universel notation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Manglende tænder markeret i studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Filer til virtuel artikulator indlæst med modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Okklusionskontakter vist i farver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Modeller af begge kæber justeret i okklusion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Objekter vist med synlighed og gennemsigtighed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Objekter grupperes og opløses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Objektfarver gemt i studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Værktøjslinjer kan flyttes og skjules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Nye ikoner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Flere visningslayouts: én, to og fire visninger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Visninger forfra, bagfra, fra venstre, højre, oven- og nedefra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Hver visning har sit eget kamera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Forbedret belysning af modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Gennemsigtighed for hvert objekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Afstandsmålinger på modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Vinkelmålinger på modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Målinger vist i liste og gemt med studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Bueform vist over modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Buens symmetri kontrolleret i forhold til midtlinjen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Studiefiler fra den forrige version læses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Studie åbnet fra kommandolinjen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Indlæsningsfejl rapporteret i en meddelelse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Rettelser af udskrivning af visninger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Over- og underkæbemodel i ét studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Modeller åbnet fra STL-filer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Sokler tilføjet modellerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Modeller trimmet med et plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Modeller roteret ind i okklusalplanet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Zoom, så modellerne passer i visningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Patientdata indtastet med studiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Studie gemt i eget filformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Visninger udskrevet med patientens navn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Taster til standardvisningerne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Hurtigere tegning på ældre grafikkort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Rettelser af indlæsning af modeller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Første udgivne version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Digitale tandmodeller vist i 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Modeller roteres, flyttes og zoomes med musen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Modelfarve valgt af brugeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Enkel afstandsmåling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Skærmbilleder af visningen gemt som billeder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Visninger udskrevet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Engelsk brugerflade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Programindstillinger bevares mellem sessioner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Om-vindue med programmets version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Installation fra cd</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo version 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo version 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo version 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo version 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo version 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo version 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo version 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo version 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Vis billede</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Hvor skal det tilføjes?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Hvor vil du tilføje ressourcerne?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Hovedmodel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Aktiv model</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Ingen geometri indlæst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Ingen navngivne matricer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Ingen tænder</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Fletter</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> nedre - fletning FÆRDIG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> øvre - flettet</translation>
    </message>
</context>
</TS>
