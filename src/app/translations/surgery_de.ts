<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Axial</translation>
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
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm in der ersten verglichenen Studie
    %4 mm in der zweiten verglichenen Studie

Bitte prüfen Sie, ob die Punkte richtig gesetzt sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Der Abstand zwischen Punkt %1 und %2 beträgt
    %3 mm am Vreo-Modell
    %4 mm in den Volumendaten (DICOM-Dateien)

Bitte prüfen Sie, ob die Punkte richtig gesetzt sind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Verdächtige Punkte</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Ebene zu Ebene</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Objektnamen ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Objektfarbe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Objekt duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Objekt umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Gruppe entfernen (Objekte entgruppieren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Gruppe duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Gruppe umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Objekt exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Objekt hochladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Objekt mit Scanbodys hochladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Einsätze zum Objekt hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Abutments zum Objekt hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Löcher an Implantaten ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Löcher an Einsätzen ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Nerv erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Programm wird initialisiert. Bitte warten...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Das Programm läuft bereits!</translation>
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
        <translation>Kopie</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Objekt wird geteilt...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Manuelles Setup</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Patientenakte wird erstellt...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Die Patientenakte konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Limette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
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
        <translation>Patientenbefragung</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Vergleichsstudie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Überlagerung</translation>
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
        <translation>Über</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>Version</translation>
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
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>Geänderte Modelldatei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Möchten Sie die Modelldatei speichern?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Studie speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Diese Datei wird auf Ihrem Computer gespeichert. Auf dem Server von Halvik ändert sie sich nicht.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>CD-Abbild speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>ISO-Abbilder (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Das Abbild kann nicht innerhalb von %1 geschrieben werden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>CD-Container wird erstellt...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Fehler beim Speichern der Modelldatei(en)</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Modelldateien (*.qzt *.q7m)</translation>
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
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>Zu diesem Fall können keine weiteren Modelle hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Modelldatei laden</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Studiendatei wird geladen</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Fehler beim Laden der Studiendatei</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Netzdateien (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>STL-Dateien (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>STL-Datei importieren</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Fehler bei der Speicherzuweisung</translation>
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
        <translation>Modelldatei wird geladen</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Speicherfehler</translation>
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
        <translation>Fehler beim Laden der Modelldatei</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Stripping wird berechnet</translation>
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
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Modelldatei speichern unter</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>DICOM öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>DICOM-Ordner öffnen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Röntgenbild als Volumen öffnen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Modelldatei schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Sichtbare Objekte einzeln exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Artikulatordatei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Ansicht drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Ansicht drucken (weißer Hintergrund)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Okklusion drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Modell-Frontansicht 1:1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Modell-Linksansicht 1:1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Modell-Rechtsansicht 1:1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Modell-Draufsicht 1:1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Modell-Untersicht 1:1 drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Nächstes Modell öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Modelle verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Modelle überlagern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Überlagerung aufheben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Konto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Studie öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Studie zum Vergleich öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Modell hochladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Obere Objekte zusammenführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Untere Objekte zusammenführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Obere Objekte aus der Ansicht zusammenführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Untere Objekte aus der Ansicht zusammenführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Stapelsegmentierung der Zähne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Studie sperren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Attachments exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>PDF mit sechs Ansichten erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Verwaltungsdialog öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Sechs Ansichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Eigene Ansichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Überlagerungsansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Vier Ansichten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Eine Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Okklusionsansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>Zwei Ansichten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Perspektivische Ansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Stereoansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Frontansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Rückansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Linksansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Rechtsansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Untersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Beide Kiefer anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Oberkiefer anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Unterkiefer anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Sockel ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Linke Seite ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Rechte Seite ausblenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>Einzeln</translation>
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
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Drehpunkt verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Objekt skalieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>3D-Objekte anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach anterior verschieben (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Aktuelle Ebene nach posterior verschieben (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Schnitt durch die aktuelle Ebene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Schnitt umkehren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Schnitt zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Punkt-zu-Punkt-Messung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Punkt-zu-Ebene-Messung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Winkelmessung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Streckenmessung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Ebene-zu-Ebene-Messung</translation>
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
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Messungen drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Referenzpunktmessung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Ebenen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Volumen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Umriss anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>MIP anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Volumen in hoher Qualität anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>DICOMs rechts und links tauschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>DICOMs Kopf und Fuß tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>DICOMs anterior und posterior tauschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>XML erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Okklusion anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Okklusionskontakte anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Okklusion aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Kollisionen anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Alle Registerkarten ein-/ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Programmoberfläche zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Kollisionen erkennen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Gebrauchsanweisung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Endposition</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Anfangsposition</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Attachment laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Kephalometrie importieren</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Kephalometriedatei wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Kephalometriedateien (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Eine Kephalometrie mit diesem Namen existiert bereits. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Kephalometriedatei (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Entfernen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Möchten Sie diese Kephalometrie entfernen? Diese Aktion kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Kephalometrie löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>DICOMs vorne und hinten tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>DICOMs oben und unten tauschen</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>Modell 1:1 drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>Be&amp;wegung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Modelle verwalten</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>3D-Objekte</translation>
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
        <translation>Bewegung</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Patientenakte</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Zahnsegmentierung</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Zahnbögen</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>3D-Objekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>Kephalometrie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Modelldateien (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Obere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Untere Zähne werden zusammengeführt</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Semi-Pro-Modelle werden vorbereitet...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Artikulatordateien (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Artikulatordatei wird geladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Fehler beim Laden der Artikulatordatei</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Modelldateien (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Objekt ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Objekt wählen</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Keine Objekte gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Attachment-Import</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Zugehörigen Zahn wählen</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Studiendateien (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Objekte werden geschnitten...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Studiendatei laden</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Modelldatei wird gespeichert</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Modelldatei (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Fehler beim Speichern der Modelldatei</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>DICOM-Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>DICOM-Dateien (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>DICOM-Ordner öffnen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Röntgenbild öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Fehler beim Laden der DICOM-Dateien</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>DICOM-Dateien werden geladen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Röntgenbild wird geladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Fehler beim Laden des Röntgenbilds</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Tastenkürzel für die gewählte Operation:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Neues Tastenkürzel zuweisen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Das neue Tastenkürzel ist bereits zugewiesen an:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Modelldatei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Modelldatei zum Vergleich öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Zuletzt geöffnet %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Neue Tastenkürzel werden nach einem Neustart des Programms wirksam</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Rasterfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Oberkieferbogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Messungen des Oberkieferbogens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Unterkieferbogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Messungen des Unterkieferbogens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Aktive Messung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Symmetrieachse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Oberkiefersymmetrie links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Oberkiefersymmetrie rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Unterkiefersymmetrie links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Unterkiefersymmetrie rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Horizontalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Aktive Horizontalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Sagittalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Aktive Sagittalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Frontalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Aktive Frontalebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Punkte der Zahnkontur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Nicht abgeschlossene Zahnkonturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Zahnkonturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Zahnachse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Oberkieferbogen 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Unterkieferbogen 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>3D-Bogenpunkte 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>3D-Bogenpunkte 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Gelber Bracketbogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Blauer Bracketbogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Roter Bracketbogen</translation>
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
        <translation>Druckpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Sonstige Elemente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Erstes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Zweites zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Drittes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Viertes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Fünftes zusätzliches Bild-Tag</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Pfade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Auf Standardwerte zurücksetzen </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>Vom Betriebssystem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Maximale Größe hinzugefügter Bilder (in Pixeln)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Bilder nicht zuschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Nicht auf Röntgenbilder anwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Format der Zahnbezeichnung:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Augenabstand im Stereomodus (in mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Maximaler Rotwert im Stereomodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Maximaler Cyanwert im Stereomodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Anfängliche Drehung der Sagittalansichten (in Grad)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Versatzschritt im Positionierungsmodus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Nur eine laufende Instanz des Programms zulassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Koordinatensystem anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Messungen und Analysen in XML-Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Okklusionsstatistik immer in XML-Datei exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Ebenen am Ende der Messungen anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>PAR-Index-Segmente aus Zahnmessungen erzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Modelle glänzend anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Eigene Ansicht beim Start einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Änderung der eigenen Ansicht erlauben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Änderung der Registerkarten erlauben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Informationen über neue Version beim Start anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Höhe der Schneidezähne</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Drehschritt (in Grad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Verschiebeschritt (in mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Multiplikator für Weichgewebsbewegung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Modelle immer aus folgendem Pfad öffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Auswählen  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Update-Adresse verwenden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Ebenengröße</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Raster in XY-Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Raster in YZ-Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Raster in ZX-Ebene</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Raster beim Start anzeigen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Dieses Tag verwenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Starten Sie das Programm neu, um die Einstellungen zu übernehmen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Die Einstellungen konnten nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Symbol für das Tag wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Bilddateien (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Modelle zur Überlagerung wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Erstes Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Zweites Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Kephalometrie exportieren</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [kein Datum]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Minimalen Zahnabstand festlegen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Distales Stripping des Zahns festlegen (-)</translation>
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
        <translation>Mesiales Stripping des Zahns festlegen (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Drehung %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Verschiebung %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusion des virtuellen Artikulators: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Drehung des virtuellen Artikulators um die Kondylen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Drehung des virtuellen Artikulators um den rechten Kondylus: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Drehung des virtuellen Artikulators um den linken Kondylus: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Rechtsklick auf das Modell, um einen Punkt für die Überlagerung zu wählen</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Sie haben %1 Punkt(e) gewählt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Rechtsklick, um einen Punkt für den Eingriff zu wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Rechtsklick, um einen Punkt des globalen Koordinatensystems zu wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Rechtsklick, um den Punkt des rechten Kondylus zu wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Rechtsklick, um den Punkt des linken Kondylus zu wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Rechtsklick, um das zu teilende Objekt zu wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Rechtsklick, um einen Messpunkt zu wählen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Rechtsklick, um einen Makromesspunkt zu wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Rechtsklick, um einen Führungspunkt zu wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Rechtsklick, um einen Ebenenpunkt zu wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Rechtsklick, um einen Symmetriepunkt zu wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Es kann nicht mehr als ein Punkt gleichzeitig auf derselben Seite der „y“-Achse gewählt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Rechtsklick, um einen Notizbereich hinzuzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Rechtsklick, um Bohrschablonenpunkte zu wählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Kollision erkannt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Rechtsklick, um einen Konturpunkt zu wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um einen neuen Punkt hinzuzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Rechtsklick auf einen Konturpunkt, um diesen Punkt zu entfernen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Wie soll ein neues Modell hinzugefügt werden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Nur 3D-Modell hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Mit einem anderen Modell zusammenführen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Dieser Vorgang löscht alle Notizen und Fotos. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Modellinformationen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Änderungszähler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Digitale Signatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Prüfsumme nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Prüfsummendetails</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Modell ist original</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Modell wurde geändert</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Attachments lösen</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Bewegungssperre für Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Gruppierungssperre für Objekte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Objektverschiebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Objektdrehung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Transformationen um den Drehpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Transformation zurücksetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Objektnamen ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Objektfarbe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Objekt exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Gruppe entfernen (Objekte entgruppieren)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Gruppennamen ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Gruppenfarbe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Gruppe aus sichtbaren Objekten erstellen</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Objekteigenschaften</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Objektname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Oberfläche:</translation>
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
        <translation>Anzahl der Flächen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>STL-Datei wird exportiert...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Fehler beim Exportieren der Datei</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Flächenschwelle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Min. Winkel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Min. Dreieckskante:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Hausnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Postleitzahl</translation>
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
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Behandlung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Behandlung abgeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Behandlungsbeginn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Behandlungsende</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Patient:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Bitte füllen Sie mindestens die Felder Vorname und Nachname aus!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Möchten Sie wirklich ohne Speichern beenden?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Ebene-zu-Ebene-Messung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Erste Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Zweite Ebene</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Auf Ebene projizieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Messungen auf Ebene projizieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Zahnmessungen des Oberkiefers auf Ebene projizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Zahnmessungen des Unterkiefers auf Ebene projizieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>STL-Importoptionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Importoptionen der Datei wählen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>3D-Geometrie zentrieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>3D-Geometrie invertieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Linken Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Vorderen Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Rechten Volumenschnitt anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Überlagern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Punkte löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Letzten Punkt in der oberen Ansicht löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Letzten Punkt in der unteren Ansicht löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Jeden Teil einzeln überlagern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Gemeinsame Transformation</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Registerkarte nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Registerkarte nach unten</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Tipps anzeigen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Neue Überlagerungsansicht mit zwei Modellen nebeneinander und übereinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Eigene Ansichtslayouts: beliebig viele Ansichten in einem vom Benutzer gewählten Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Modelle mehrerer Behandlungsphasen in einer Studie, verwaltet in einem Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Modellverwaltung: Modelle einer Studie umbenennen, umordnen und entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Beim Ersetzen eines Modells durch eine andere Modelldatei bleibt der Behandlungsplan erhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Ersetzen eines einzelnen Objekts durch eine Netzdatei in einem Rückgängig-Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Attachments aus Dateien importiert und mit dem gewählten Zahn verknüpft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Zusammenführen von Zähnen, Gingiva und Attachments für das Setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Stapelverarbeitung mehrerer Modelldateien nacheinander</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Studiencontainer für CD mit dem Programm und seiner Studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Neue Registerkarte für 3D-Objekte mit Gruppen, Symbolen und Kontextmenü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Registerkarten des rechten Docks können nach oben und unten verschoben werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Einklappbare Gruppen in jeder Registerkarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Neue Wertefelder mit Schritttasten und Mausrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Farbwahl für jedes Objekt über sein Kontextmenü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Tastenkürzel jeder Operation können neu festgelegt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Widersprüchliche Tastenkürzel werden erkannt und können neu zugewiesen werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Tastenkürzel können auf ihre Standardwerte zurückgesetzt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Russische Benutzeroberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Die Sprache kann ohne Neustart des Programms geändert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Fünf Designs mit eigenen Symbolen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Tipps neben den Bedienelementen, die abgeschaltet werden können</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Ebene-zu-Ebene-Messungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Punkt-zu-Punkt-Messungen mit Auswahlwerkzeugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Anzeige nur der Kontaktflächen der Zähne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Millimeterraster in den Ansichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Bildschirmfotos des gesamten Layouts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Import von Netzen in den Formaten STL, OBJ, PLY und VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Export von Netzen als binäres und Text-STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Entfernen kleiner getrennter Teile eines Netzes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Öffnen und Speichern von Studien blockiert das Fenster nicht mehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Fortschrittsanzeige für jeden langen Vorgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Fenstergröße und Position der Symbolleisten werden beim Start wiederhergestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Zurücksetzen des Fensterlayouts über das Menü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Es läuft immer nur eine Instanz des Programms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Schnellerer Start mit großen Modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Viele kleinere Korrekturen der Benutzeroberfläche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Kollisionserkennung zwischen Zähnen beider Kiefer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Eindringtiefe kollidierender Zähne farbig dargestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Approximale Schmelzreduktion je Kontakt geplant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Stripping-Prüfung vor dem Speichern des Setups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Setup-Phasen mit eigenen Zahnpositionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Endposition über die Symbolleiste angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Bolton-Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Platzbilanz im Zahnbogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Zahnbreiten entlang des Bogens gemessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Overjet- und Overbite-Messungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Spee-Kurve in der Seitenansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Okklusionsebene durch drei Punkte definiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Schnitte durch die Modelle mit einer Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Ebenen per Tasten nach anterior und posterior verschoben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Sockel der Modelle können ausgeblendet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Linke oder rechte Seite der Modelle kann ausgeblendet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Perspektivische und isometrische Projektion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Stereoansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Attachments in Würfel-, Kugel-, Oval- und Trapezform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Drucken der aktuellen Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>PDF-Bericht mit sechs Ansichten der Modelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Notizen und Bilder zum Haupt- oder aktiven Modell hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Rückgängig und Wiederholen jeder Modelländerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Schnellere Darstellung großer Modelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Kephalometrische Analyse von Fernröntgenseitenbildern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Kephalometrische Punkte mit einer Lupe gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Kephalometrische Analysen verschiedener Autoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Export kephalometrischer Ergebnisse in eine Tabelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Nachzeichnen des Weichteilprofils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Überlagerung zweier Fernröntgenbilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Große Röntgenbilder in Kacheln angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Helligkeit und Kontrast von Bildern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Drehen und Spiegeln von Bildern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Kalibrierung von Bildern anhand einer bekannten Strecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Bilder des Patienten in der Studie gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Patientenbefragung mit druckbaren Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Diagnoseliste mit eigenen Einträgen des Benutzers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Text des Behandlungsplans in der Studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Studiendateien auf eine kleinere Größe komprimiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Ältere Studiendateien werden geöffnet und konvertiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Sicheres Speichern der Studie: Die alte Datei bleibt erhalten, bis die neue geschrieben ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Zuletzt geöffnete Dateien im Dateimenü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Einstellungsdialog mit Programmoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Korrekturen der Messungen im Unterkiefer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Volumendaten aus CT-Aufnahmen neben den Modellen angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Volumendarstellung in hoher und MIP-Qualität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Dichtebereich per Schieberegler gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Volumenschichten in drei Richtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Modelle aus Volumenschichten erstellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Implantatplanung im Volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Implantate mehrerer Hersteller in einem Katalog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Nervkanal durch die Schichten verfolgt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Abstand eines Implantats zum Nervkanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Panoramakurve auf der axialen Schicht gezeichnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Panoramabild aus dem Volumen berechnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>DICOM-Serien aus Ordnern gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>DICOM-Dateien mit der Studie gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Modelle anhand von Punkten zum Volumen registriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Bildschirmfotos der Volumenansichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Mausmodi zum Drehen, Verschieben und Zoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Hilfehandbuch über das Menü geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Schnelleres Laden von Volumendaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Virtuelles Setup der Zähne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Zähne mit der Maus bewegt und gedreht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Zahnbewegungen als Werte eingegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Zahnachsen angezeigt und bearbeitet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Gingiva folgt den bewegten Zähnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Segmentierung der Zähne aus dem Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Zahnkonturen Punkt für Punkt bearbeitet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Zahnnummerierung nach FDI und im Universalsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Fehlende Zähne in der Studie markiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Dateien des virtuellen Artikulators mit den Modellen geladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Okklusionskontakte farbig dargestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Modelle beider Kiefer in Okklusion ausgerichtet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Objekte mit Sichtbarkeit und Transparenz aufgelistet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Objekte gruppiert und entgruppiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Objektfarben in der Studie gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Symbolleisten können verschoben und ausgeblendet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Neue Symbole</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Mehrere Ansichtslayouts: eine, zwei und vier Ansichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Ansichten von vorne, hinten, links, rechts, oben und unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Jede Ansicht behält ihre eigene Kamera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Verbesserte Beleuchtung der Modelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Transparenz jedes Objekts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Abstandsmessungen an den Modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Winkelmessungen an den Modellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Messungen aufgelistet und mit der Studie gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Bogenform über dem Modell angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Symmetrie des Bogens gegenüber der Mittellinie geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Studiendateien der vorherigen Version werden gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Studie über die Befehlszeile geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Ladefehler in einer Meldung angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Korrekturen beim Drucken von Ansichten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Ober- und Unterkiefermodell in einer Studie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Modelle aus STL-Dateien geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Sockel zu den Modellen hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Modelle mit einer Ebene beschnitten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Modelle in die Okklusionsebene gedreht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Modelle in die Ansicht eingepasst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Patientendaten mit der Studie erfasst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Studie in einem eigenen Dateiformat gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Ansichten mit dem Namen des Patienten gedruckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Tastaturtasten für die Standardansichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Schnellere Darstellung auf älteren Grafikkarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Korrekturen beim Laden von Modellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Erste veröffentlichte Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Digitale Zahnmodelle in 3D angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Modelle mit der Maus gedreht, verschoben und gezoomt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Modellfarbe vom Benutzer gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Einfache Abstandsmessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Bildschirmfotos der Ansicht als Bilder gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Ansichten gedruckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Englische Benutzeroberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Programmeinstellungen bleiben zwischen Sitzungen erhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Info-Fenster mit der Version des Programms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Installation von CD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo Version 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo Version 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo Version 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo Version 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo Version 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo Version 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo Version 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo Version 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Bild anzeigen</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Wo hinzufügen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Wo möchten Sie die Ressourcen hinzufügen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Hauptmodell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Aktives Modell</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Keine Geometrie geladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Keine benannten Matrizen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Keine Zähne</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> unten - zusammengeführt FERTIG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> oben - zusammengeführt</translation>
    </message>
</context>
</TS>
