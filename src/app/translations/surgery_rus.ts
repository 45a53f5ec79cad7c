<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+30"/>
        <source>Change object name</source>
        <translation>Изменить имя объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Изменить цвет объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Удалить объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Дублировать объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Обратить объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Изменить имя группы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Изменить цвет группы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Удалить группу (разгруппировать)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Дублировать группу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Обратить группу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Экспортировать объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Загрузить объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Загрузить объект со скан-боди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Добавить вставки к объекту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Добавить абатменты к объекту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Вырезать отверстия по имплантатам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Вырезать отверстия по вставкам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Создать нерв</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+125"/>
        <source>Software initialization. Please wait...</source>
        <translation>Инициализация программы. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Application is already running!</source>
        <translation>Программа уже запущена!</translation>
    </message>
    <message>
        <location filename="../../applicationsettings/settings_file.cpp" line="+276"/>
        <source>Set_Me_In_Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+81"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-29"/>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="+277"/>
        <source>Modified model file</source>
        <translation>Файл модели изменён</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Сохранить файл модели?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Study saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>Saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+278"/>
        <source>Saving error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+278"/>
        <source>Error during saving study file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-247"/>
        <location line="+22"/>
        <source>Loading error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+13"/>
        <source>Error during memory allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+13"/>
        <source>Loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Memory error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error during loading model file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Calculating stripping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+153"/>
        <location filename="../mainwindow_actions.cpp" line="+69"/>
        <location line="+50"/>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model files (*.qzt *.qzt2 *.q7s *.q7rm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../mainwindow_actions.cpp" line="-46"/>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files (*.qzt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="-5"/>
        <source>New file</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Открыть файл модели для сравнения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Сохранить файл модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Сведения о модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Закрыть файл модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open articulator file</source>
        <translation>Открыть файл артикулятора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Печать вида</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Печать вида (белый фон)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Печать окклюзии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Печать вида спереди 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Печать вида слева 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Печать вида справа 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Печать вида сверху 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Печать вида снизу 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Открыть следующую модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Управление моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Наложить модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Отменить наложение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation type="unfinished">&amp;Учётная запись</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Открыть исследование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Открыть исследование для сравнения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Загрузить модель на сервер</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Объединить верхние объекты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Объединить нижние объекты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Пакетная сегментация зубов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Заблокировать исследование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Шесть видов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Свои виды</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Вид наложения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Четыре вида</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Один вид</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Вид окклюзии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>Два вида</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Показать обе челюсти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Показать верхнюю челюсть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Показать нижнюю челюсть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Скрыть основания</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Скрыть левую сторону</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Скрыть правую сторону</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Выбрать точку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Сдвинуть объект</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Вращать объект</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Сдвинуть центр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Масштабировать объект</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>Показать 3D-объекты</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Измерение от точки до точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Измерение от точки до плоскости</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Измерение отрезка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Измерение между плоскостями</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Проекция на плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Печать измерений</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Измерение опорной точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Показать плоскости</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Показать объём</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Показать контур</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>Показать MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Высокое качество объёма</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Показать окклюзию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Показать окклюзионные контакты</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Обновить окклюзию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Показать столкновения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Показать/скрыть все вкладки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Сбросить интерфейс программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Инструкция по применению</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Бежевое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Серое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Лунное</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+321"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+261"/>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Начальное положение</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Загрузить аттачмент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Импорт цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cephalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../mainwindow_ui.cpp" line="-202"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+19"/>
        <source>Print model 1:1</source>
        <translation>Печать модели 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>&amp;Перемещение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Плоскости</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-98"/>
        <location line="+103"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Оформление</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Управление моделями</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-287"/>
        <location line="+260"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+331"/>
        <source>Objects 3D</source>
        <translation>Объекты 3D</translation>
    </message>
    <message>
        <location line="-330"/>
        <location line="+257"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <location line="-334"/>
        <location line="+252"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="-329"/>
        <location line="+260"/>
        <location line="+78"/>
        <source>IPA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-336"/>
        <location line="+259"/>
        <location line="+78"/>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <location line="-336"/>
        <location line="+337"/>
        <source>Patient card</source>
        <translation>Карта пациента</translation>
    </message>
    <message>
        <location line="-336"/>
        <location line="+333"/>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location line="-332"/>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+251"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <location line="-328"/>
        <location line="+244"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location line="-321"/>
        <location line="+245"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>Объекты 3D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Сочетание для выбранной операции:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Новое сочетание</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Новое сочетание уже назначено:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset to default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Открыть файл модели для сравнения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Последний %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>информация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Новые сочетания клавиш заработают после перезапуска программы</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+89"/>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Ok </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Измерение между плоскостями</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Первая плоскость</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Вторая плоскость</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Проекция на плоскость</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Проецировать измерения на плоскость</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проецировать измерения зубов верхней челюсти на плоскость</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проецировать измерения зубов нижней челюсти на плоскость</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Переместить вкладку вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Переместить вкладку вниз</translation>
    </message>
</context>
</TS>
