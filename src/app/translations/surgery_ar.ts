<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="81"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="49"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../shellwidgets.cpp" line="59"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="277"/>
        <source>Modified model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="277"/>
        <source>Do you want to save model file ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="288"/>
        <source>Study saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="289"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="308"/>
        <location filename="../mainwindow.cpp" line="613"/>
        <source>Saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="310"/>
        <location filename="../mainwindow.cpp" line="615"/>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="310"/>
        <location filename="../mainwindow.cpp" line="615"/>
        <source>Error during saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="341"/>
        <location filename="../mainwindow.cpp" line="363"/>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="341"/>
        <location filename="../mainwindow.cpp" line="354"/>
        <source>Error during memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="345"/>
        <location filename="../mainwindow.cpp" line="358"/>
        <source>Loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="354"/>
        <source>Memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="363"/>
        <source>Error during loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="391"/>
        <source>Calculating stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="503"/>
        <source>Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="571"/>
        <location filename="../mainwindow_actions.cpp" line="67"/>
        <location filename="../mainwindow_actions.cpp" line="117"/>
        <source>Open model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="572"/>
        <source>Model files (*.qzt *.qzt2 *.q7s *.q7rm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="600"/>
        <location filename="../mainwindow_actions.cpp" line="71"/>
        <source>Save model file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="601"/>
        <source>Study files (*.qzt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="66"/>
        <source>New file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="68"/>
        <source>Open model file for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="70"/>
        <source>Save model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="72"/>
        <source>Model information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="73"/>
        <source>Close model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="74"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="75"/>
        <source>Export visible objects seperately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="77"/>
        <source>Open articulator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="79"/>
        <source>Print view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="80"/>
        <source>Print view (white background)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="81"/>
        <source>Print occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="83"/>
        <source>Print model front view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="85"/>
        <source>Print model left view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="87"/>
        <source>Print model right view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="89"/>
        <source>Print model top view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="91"/>
        <source>Print model bottom view 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="93"/>
        <source>Personal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="101"/>
        <source>Import cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="102"/>
        <source>Export cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="103"/>
        <source>Delete cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="104"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="107"/>
        <source>Open next model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="108"/>
        <source>Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="109"/>
        <source>Superimpose models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="111"/>
        <source>Cancel superimposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="113"/>
        <source>&amp;Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="118"/>
        <source>Open study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="119"/>
        <source>Open study for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="121"/>
        <source>Upload model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="124"/>
        <source>Load attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="125"/>
        <source>Merge upper objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="127"/>
        <source>Merge lower objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="129"/>
        <source>Merge upper objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="131"/>
        <source>Merge lower objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="133"/>
        <source>Replace object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="134"/>
        <source>Teeth segmentation batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="136"/>
        <source>Lock study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="138"/>
        <source>Export attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="139"/>
        <source>Generate PDF with six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="140"/>
        <source>Open management dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="144"/>
        <source>Six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="146"/>
        <source>Custom views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="148"/>
        <source>Superimposition view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="151"/>
        <source>Four views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="153"/>
        <source>One view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="155"/>
        <source>Occlusion view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="157"/>
        <source>Two views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="167"/>
        <source>Perspective view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="170"/>
        <source>Stereo view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="172"/>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="173"/>
        <source>Front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="174"/>
        <source>Back view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="175"/>
        <source>Left view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="176"/>
        <source>Right view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="177"/>
        <source>Top view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="178"/>
        <source>Bottom view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="181"/>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="183"/>
        <source>Show both jaws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="185"/>
        <source>Show Maxilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="187"/>
        <source>Show Mandible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="189"/>
        <source>Hide bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="191"/>
        <source>Hide left side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="193"/>
        <source>Hide right side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="197"/>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="199"/>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="201"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="203"/>
        <location filename="../mainwindow_actions.cpp" line="208"/>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="204"/>
        <location filename="../mainwindow_actions.cpp" line="209"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="213"/>
        <source>Pick point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="215"/>
        <source>Pan object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="217"/>
        <source>Rotate object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="219"/>
        <source>Pan pivot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="221"/>
        <source>Scale object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="223"/>
        <source>Show 3D objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="229"/>
        <source>Horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="232"/>
        <source>Sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="234"/>
        <source>Frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="236"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="239"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="242"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="245"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="248"/>
        <source>Section by current plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="250"/>
        <source>Inverse section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="252"/>
        <source>Reset section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="255"/>
        <source>Point to point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="258"/>
        <source>Point to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="261"/>
        <source>Angle measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="264"/>
        <source>Segment measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="267"/>
        <source>Plane to plane measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="269"/>
        <source>Overbite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="271"/>
        <source>Overjet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="273"/>
        <source>Project on plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="274"/>
        <source>Print measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="276"/>
        <source>Reference point measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="279"/>
        <source>Show planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="281"/>
        <source>Show volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="283"/>
        <source>Show outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="285"/>
        <source>Show MIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="287"/>
        <source>Show good volume quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="292"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="293"/>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="294"/>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="297"/>
        <source>Take picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="298"/>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="299"/>
        <source>Show occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="301"/>
        <source>Show occlusion contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="304"/>
        <source>Update occlusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="306"/>
        <source>Show collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="308"/>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="309"/>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="310"/>
        <source>Application settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="311"/>
        <source>Change language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="312"/>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="315"/>
        <source>Show/Hide all tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="316"/>
        <source>Reset software GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="317"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="318"/>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="319"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="320"/>
        <source>Detect collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="324"/>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="325"/>
        <source>Instructions for use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="326"/>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="327"/>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="328"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="32"/>
        <location filename="../mainwindow_ui.cpp" line="292"/>
        <location filename="../mainwindow_ui.cpp" line="370"/>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="33"/>
        <location filename="../mainwindow_ui.cpp" line="364"/>
        <source>Objects 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="34"/>
        <location filename="../mainwindow_ui.cpp" line="291"/>
        <location filename="../mainwindow_ui.cpp" line="369"/>
        <source>Articulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="35"/>
        <location filename="../mainwindow_ui.cpp" line="287"/>
        <location filename="../mainwindow_ui.cpp" line="365"/>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="36"/>
        <location filename="../mainwindow_ui.cpp" line="296"/>
        <location filename="../mainwindow_ui.cpp" line="374"/>
        <source>IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="38"/>
        <location filename="../mainwindow_ui.cpp" line="297"/>
        <location filename="../mainwindow_ui.cpp" line="375"/>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="39"/>
        <location filename="../mainwindow_ui.cpp" line="376"/>
        <source>Patient card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="40"/>
        <location filename="../mainwindow_ui.cpp" line="373"/>
        <source>Cephalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="41"/>
        <source>Teeth Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="43"/>
        <location filename="../mainwindow_ui.cpp" line="294"/>
        <location filename="../mainwindow_ui.cpp" line="372"/>
        <source>Aligners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="44"/>
        <location filename="../mainwindow_ui.cpp" line="288"/>
        <location filename="../mainwindow_ui.cpp" line="366"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="45"/>
        <location filename="../mainwindow_ui.cpp" line="290"/>
        <location filename="../mainwindow_ui.cpp" line="368"/>
        <source>Arches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="46"/>
        <location filename="../mainwindow_ui.cpp" line="149"/>
        <location filename="../mainwindow_ui.cpp" line="367"/>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="59"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="78"/>
        <source>Print model 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="98"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="103"/>
        <source>&amp;Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="114"/>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="123"/>
        <source>Current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="134"/>
        <source>Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="144"/>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="164"/>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="173"/>
        <source>&amp;Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="180"/>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="183"/>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="187"/>
        <source>&amp;Manage models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="198"/>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="209"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="211"/>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="213"/>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="261"/>
        <source>Final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="286"/>
        <source>Object 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="289"/>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="293"/>
        <location filename="../mainwindow_ui.cpp" line="371"/>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="295"/>
        <source>Cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="298"/>
        <source>RUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="318"/>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="135"/>
        <source>Software initialization. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../startup.cpp" line="167"/>
        <source>Application is already running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
