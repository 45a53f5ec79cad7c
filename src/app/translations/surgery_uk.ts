<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Сагітальна</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Аксіальна</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Корональна</translation>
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
        <translation>Відстань між точками %1 і %2 становить
    %3 мм у першому порівнюваному дослідженні
    %4 мм у другому порівнюваному дослідженні

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Відстань між точками %1 і %2 становить
    %3 мм на моделі Vreo
    %4 мм за об’ємними даними (файли DICOM)

Перевірте, чи правильно вибрано точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Підозрілі точки</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Площина до площини</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>Змінити назву об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Змінити колір об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>Дублювати об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>Обернути об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Змінити колір групи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Видалити групу (розгрупувати об&apos;єкти)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>Дублювати групу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>Обернути групу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>Експортувати об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>Вивантажити об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>Вивантажити об&apos;єкт зі скан-боді</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>Додати вкладки до об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>Додати абатменти до об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>Вирізати отвори за імплантатами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>Вирізати отвори за вкладками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Приховати все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>Створити нерв</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Ініціалізація програми. Зачекайте, будь ласка...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Програму вже запущено!</translation>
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
        <translation>Копія</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Розділення об&apos;єкта...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Ручний сет-ап</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Створення медичної карти...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Не вдалося записати медичну карту.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Кораловий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Орхідея</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Сливовий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Срібний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Томатний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Бузковий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Жовтий</translation>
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
        <translation>Діагностика</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Опитування лікаря</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>Порівняльне дослідження</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Суперімпозиція</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>ОРИГІНАЛ</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>версія</translation>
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
        <translation>Змінити мову</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>Змінений файл моделі</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>Зберегти файл моделі?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>Збереження дослідження</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Цей файл буде збережено на вашому локальному комп&apos;ютері. На сервері Halvik він не зміниться.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>версія</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>Зберегти образ CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>Образи ISO (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Образ не можна записати всередину %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>Створення контейнера CD...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>Помилка під час збереження файлу(ів) моделі</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Файли моделей (*.qzt *.q7m)</translation>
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
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>До цього випадку не можна додати більше моделей</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Завантажити файл моделі</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Завантаження файлу дослідження</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Помилка під час завантаження файлу дослідження</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Нова модель</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Файли сіток (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>Файли STL (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>Імпортувати файл STL</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>Помилка виділення пам&apos;яті</translation>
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
        <translation>Завантаження файлу моделі</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>Помилка пам&apos;яті</translation>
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
        <translation>Помилка під час завантаження файлу моделі</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Обчислення стрипінгу</translation>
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
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>Зберегти файл моделі як</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>Новий файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Відкрити файл моделі для порівняння</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>Відкрити DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>Відкрити папку DICOM...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Відкрити рентгенівський знімок як об&apos;єм...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>Зберегти файл моделі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>Закрити файл моделі</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Експортувати видимі об&apos;єкти окремо</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>Відкрити файл артикулятора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>Друкувати вигляд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>Друкувати вигляд (білий фон)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>Друкувати оклюзію</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>Друкувати вигляд моделі спереду 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>Друкувати вигляд моделі зліва 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>Друкувати вигляд моделі справа 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>Друкувати вигляд моделі згори 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>Друкувати вигляд моделі знизу 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>Імпортувати цефалометрію</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>Відкрити наступну модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>Керувати моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>Суперімпозиція моделей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>Скасувати суперімпозицію</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;Обліковий запис</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>Відкрити дослідження</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>Відкрити дослідження для порівняння</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>Вивантажити модель</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>Об&apos;єднати верхні об&apos;єкти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>Об&apos;єднати нижні об&apos;єкти</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>Об&apos;єднати верхні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Об&apos;єднати нижні об&apos;єкти з вигляду</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Замінити об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>Пакетна сегментація зубів</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>Заблокувати дослідження</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>Експортувати атачменти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Створити PDF із шістьма виглядами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Відкрити діалог керування</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>Шість виглядів</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>Власні вигляди</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>Вигляд суперімпозиції</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>Чотири вигляди</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>Один вигляд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>Вигляд оклюзії</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>Два вигляди</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>Перспективний вигляд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>Стерео вигляд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>Скинути вигляд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>Вигляд спереду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>Вигляд ззаду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>Вигляд зліва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>Вигляд справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>Вигляд згори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>Вигляд знизу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>Показати сітку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>Показати обидві щелепи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>Показати верхню щелепу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>Показати нижню щелепу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>Приховати цоколі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>Приховати ліву сторону</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>Приховати праву сторону</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>Переміщення</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Обертання</translation>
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
        <translation>Усі</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>Вибрати точку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>Перемістити об&apos;єкт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>Повернути об&apos;єкт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>Перемістити центр обертання</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>Масштабувати об&apos;єкт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>Показати 3D-об&apos;єкти</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Перемістити поточну площину вперед (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Перемістити поточну площину вперед (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Перемістити поточну площину назад (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Перемістити поточну площину назад (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>Переріз поточною площиною</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>Інвертувати переріз</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>Скинути переріз</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>Вимірювання від точки до точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>Вимірювання від точки до площини</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>Вимірювання кута</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>Вимірювання сегмента</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання від площини до площини</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Вертикальне перекриття</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>Сагітальна щілина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>Проєктувати на площину</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>Друкувати вимірювання</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>Вимірювання від опорної точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>Показати площини</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>Показати об&apos;єм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>Показати контур</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>Показати MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>Показати об&apos;єм у високій якості</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>Поміняти місцями праву й ліву сторони DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>Поміняти місцями голову й ноги DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поміняти місцями передню й задню сторони DICOM (анатомічно)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>Створити XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>Показати оклюзію</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>Показати оклюзійні контакти</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>Оновити оклюзію</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>Показати колізії</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>Змінити мову</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>Комбінації клавіш</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>Показати/приховати всі вкладки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>Скинути інтерфейс програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>Виявити колізії</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>Інструкція з використання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>Бежева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>Кінцеве положення</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>Початкове положення</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>Завантажити атачмент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>Імпортувати цефалометрію</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Вибрати файл цефалометрії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файли цефалометрії (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрія з такою назвою вже існує. Продовжити?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрії (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Видалити?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Видалити цю цефалометрію? Цю дію не можна скасувати!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Видалити цефалометрію</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>Поміняти місцями перед і зад DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поміняти місцями верх і низ DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>Друкувати модель 1:1</translation>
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
        <translation>&amp;Рух</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>Поточний вигляд</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>Площини</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>Переріз</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>Панелі інструментів</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>&amp;Керування моделями</translation>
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
        <translation>Вигляди</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>Моделі</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>3D-об&apos;єкти</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Аналіз</translation>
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
        <translation>Рух</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>Картка пацієнта</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>Сегментація зубів</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Елайнери</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>Дуги</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>3D-об&apos;єкт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>Сет-ап</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>Цефалометрія</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Файли моделей (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>Об&apos;єднання верхніх зубів</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Об&apos;єднання нижніх зубів</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>Підготовка напівпрофесійних моделей...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Файли артикулятора (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Завантаження файлу артикулятора</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Помилка під час завантаження файлу артикулятора</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Файли моделей (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Заміна об&apos;єкта</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Виберіть об&apos;єкт</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Об&apos;єктів не знайдено</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Імпорт атачмента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Виберіть батьківський зуб</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Файли досліджень (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>Розрізання об&apos;єктів...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Завантажити файл дослідження</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>Збереження файлу моделі</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Файл моделі (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Помилка під час збереження файлу моделі</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>Відкрити файл DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>Файли DICOM (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>Відкрити папку DICOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Відкрити рентгенівський знімок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Помилка під час завантаження файлів DICOM</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>Завантаження файлів DICOM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Завантаження рентгенівського знімка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Помилка під час завантаження рентгенівського знімка</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>Визначити комбінації клавіш</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>Комбінація для вибраної операції:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>Призначити нову комбінацію</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>Призначити</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>Нову комбінацію вже призначено для:</translation>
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
        <translation>Скинути до типових</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>Відкрити файл моделі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>Відкрити файл моделі для порівняння</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>Останній відкритий %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>інформація</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>Нові комбінації клавіш почнуть діяти після перезапуску програми</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Колір сітки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Верхня дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Вимірювання верхньої дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Нижня дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Вимірювання нижньої дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Активне вимірювання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Вісь симетрії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Симетрія верхньої щелепи зліва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Симетрія верхньої щелепи справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Симетрія нижньої щелепи зліва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Симетрія нижньої щелепи справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Активна горизонтальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Сагітальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Активна сагітальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Фронтальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Активна фронтальна площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Точки контуру зуба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Незавершені контури зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Контури зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Вісь зуба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Верхня дуга 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Нижня дуга 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>3D-точки дуги 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>3D-точки дуги 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Жовта брекетна дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Синя брекетна дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Червона брекетна дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Ясна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Атачмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Точка тиску</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Інші елементи</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Перша додаткова мітка зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Друга додаткова мітка зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Третя додаткова мітка зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Четверта додаткова мітка зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>П&apos;ята додаткова мітка зображення</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Шляхи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Скасувати </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> Скинути до типових </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>З операційної системи</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальний розмір доданих зображень (у пікселях)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Не обрізати зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Не застосовувати до рентгенограм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Формат позначення зубів:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Відстань між очима в режимі стерео (у мм)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальне значення червоного кольору в режимі стерео</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальне значення блакитного кольору в режимі стерео</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Початковий поворот сагітальних виглядів (у градусах)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Крок зсуву в режимі після позиціонування</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Дозволити запуск лише однієї копії програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Показати лінійку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Показати систему координат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Експортувати вимірювання та аналізи у файл XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Завжди експортувати статистику оклюзії у файл XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Показувати площини після вимірювань</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Створювати сегменти індексу PAR з вимірювань зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Показувати блискучі моделі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Встановити власний віджет під час запуску</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Увімкнути режим власного віджета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Увімкнути режим вкладок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Показувати інформацію про нову версію під час запуску</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Висота різців</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Один крок обертання (у градусах)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Один крок переміщення (у мм)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Множник руху м&apos;яких тканин</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Завжди відкривати моделі з такого шляху</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Вибрати  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Використовувати адресу оновлень</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Розмір площини</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Сітка площини XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Сітка площини YZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Сітка площини ZX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Положення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Показувати сітку під час запуску</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Використовувати цю мітку</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Вибрати значок</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Щоб застосувати налаштування, перезапустіть програму</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Не вдалося зберегти налаштування у файл %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Виберіть значок для мітки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файли зображень (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Виберіть моделі для суперімпозиції</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Перша модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Друга модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Експортувати цефалометрію</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [без дати]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Встановити мінімальну відстань між зубами</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Відстань:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Встановити дистальний стрипінг зуба (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>Стрипінг:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Встановити мезіальний стрипінг зуба (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Обертання %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Переміщення %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Протрузія віртуального артикулятора: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Обертання віртуального артикулятора навколо виростків: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Обертання віртуального артикулятора навколо правого виростка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Обертання віртуального артикулятора навколо лівого виростка: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Клацніть правою кнопкою миші на моделі, щоб вибрати точку для суперімпозиції</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Вибрано точок: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку для хірургії</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку глобальної системи координат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку правого виростка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку лівого виростка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати об&apos;єкт для розділення</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку вимірювання</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку макровимірювання</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати напрямну точку</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку площини</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку симетрії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Не можна одночасно вибрати більше однієї точки з одного боку від осі &apos;y&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Клацніть правою кнопкою миші, щоб додати область нотатки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точки хірургічного шаблону</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Виявлено колізію</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Клацніть правою кнопкою миші, щоб вибрати точку контуру</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб додати нову точку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Клацніть правою кнопкою миші на точці контуру, щоб видалити цю точку</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Як додати нову модель?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Додати лише 3D-модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Об&apos;єднати з іншою моделлю</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Видалити вибране</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Попередження!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Ця операція видалить усі нотатки та фотографії. Продовжити?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>Інформація про модель</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Лічильник змін</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Цифровий підпис</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Контрольну суму не знайдено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Відомості про контрольну суму</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Модель оригінальна</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Модель було змінено</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>Від&apos;єднати атачменти</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>Блокування руху об&apos;єктів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Блокування групування об&apos;єктів</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Переміщення об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Обертання об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Використовувати перетворення навколо центру обертання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Скинути перетворення</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>Змінити назву об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>Змінити колір об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>Видалити об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Експортувати об&apos;єкт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Показати все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>Приховати все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>Видалити групу (розгрупувати об&apos;єкти)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>Змінити назву групи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>Змінити колір групи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Створити групу з видимих об&apos;єктів</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Властивості об&apos;єкта</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Назва об&apos;єкта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Поверхня:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Об&apos;єм:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Кількість граней:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>Експорт файлу STL...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Помилка під час експорту файлу</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Оптимізація</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Поріг граней:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Мін. кут:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Мін. ребро трикутника:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Особисті дані</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Прізвище:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Народження</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Місце:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Вулиця</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Будинок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Місто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Поштовий індекс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>Лікування</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Лікування завершено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Початок лікування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Закінчення лікування</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Новий пацієнт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Пацієнт:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заповніть принаймні поля імені та прізвища!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Підтвердження виходу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Ви впевнені, що хочете вийти без збереження?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Вимірювання від площини до площини</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Перша площина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Друга площина</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Проєктувати на площину</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Проєктувати вимірювання на площину</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проєктувати вимірювання зубів верхньої щелепи на площину</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проєктувати вимірювання зубів нижньої щелепи на площину</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>немає</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>Параметри імпорту STL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Виберіть параметри імпорту файлу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>Центрувати 3D-геометрію</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>Інвертувати 3D-геометрію</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Показати лівий переріз об&apos;єму</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Показати передній переріз об&apos;єму</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Показати правий переріз об&apos;єму</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Суперімпозиція</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Очистити точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Очистити останню точку на верхньому вигляді</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Очистити останню точку на нижньому вигляді</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Суперімпозиція кожної частини окремо</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Спільне перетворення</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>Перемістити вкладку вгору</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>Перемістити вкладку вниз</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Показувати підказки</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>Історія версій</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Новий макет суперімпозиції з двома моделями поруч і з накладанням</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Власні макети виглядів: будь-яка кількість виглядів у сітці на вибір користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Моделі кількох етапів зберігаються в одному дослідженні й керуються в одному вікні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Менеджер моделей: перейменування, зміна порядку та видалення моделей дослідження</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Заміна моделі іншим файлом моделі зберігає її план лікування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Заміна окремого об&apos;єкта файлом сітки як один крок скасування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Атачменти, імпортовані з файлів і прив&apos;язані до вибраного зуба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Об&apos;єднання зубів, ясен і атачментів для сет-апу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Пакетна обробка кількох файлів моделей один за одним</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Контейнер дослідження для CD з програмою та її дослідженням</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Нова вкладка 3D-об&apos;єктів із групами, значками та контекстним меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Вкладки правої панелі можна переміщувати вгору і вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Згортані групи в кожній вкладці</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Нові поля значень із клавішами кроку та коліщатком миші</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Вибір кольору кожного об&apos;єкта з його контекстного меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Комбінації клавіш кожної операції можна перевизначити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Конфліктні комбінації виявляються і їх можна перепризначити</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Комбінації можна скинути до типових</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Російський інтерфейс користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Мову можна змінити без перезапуску програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>П&apos;ять тем із власними значками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Підказки біля елементів керування, які можна вимкнути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Вимірювання від площини до площини</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Вимірювання від точки до точки з інструментами вибору</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Показ лише контактних ділянок зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Міліметрова сітка у виглядах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Знімки екрана всього макета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Імпорт сіток у форматах STL, OBJ, PLY і VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Експорт сіток у двійковому й текстовому STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Видалення дрібних окремих частин сітки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Відкриття і збереження досліджень більше не блокує вікно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Поступ показується для кожної тривалої операції</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Розмір вікна та положення панелей інструментів відновлюються під час запуску</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Скидання макета вікна з меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Одночасно працює лише одна копія програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Швидший запуск із великими моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Багато дрібних виправлень інтерфейсу користувача</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Виявлення колізій між зубами обох щелеп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Глибина проникнення зубів, що стикаються, показана кольором</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Міжпроксимальна редукція, запланована для кожного контакту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Перевірка стрипінгу перед збереженням сет-апу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Етапи сет-апу з власними положеннями зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Кінцеве положення показується з панелі інструментів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Аналіз Болтона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Невідповідність довжини дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Ширина зубів, виміряна вздовж дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Вимірювання сагітальної щілини та вертикального перекриття</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Крива Шпее, показана на боковому вигляді</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Оклюзійна площина, задана трьома точками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Перерізи моделей площиною</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Площини переміщуються вперед і назад клавішами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Цоколі моделей можна приховати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Ліву або праву сторону моделей можна приховати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Перспективна та ізометрична проєкції</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Стерео вигляд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Атачменти у формі куба, кулі, овалу й трапеції</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Друк поточного вигляду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>Звіт PDF із шістьма виглядами моделей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Нотатки та зображення, додані до основної або активної моделі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Скасування й повторення кожної зміни моделі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Швидше малювання великих моделей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Цефалометричний аналіз бічних рентгенограм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Цефалометричні точки, розміщені за допомогою лупи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Цефалометричні аналізи кількох авторів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Експорт цефалометричних результатів у таблицю</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Обведення профілю м&apos;яких тканин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Суперімпозиція двох цефалограм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Великі рентгенограми, показані плитками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Яскравість і контрастність зображень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Обертання та віддзеркалення зображень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Калібрування зображень за відомою відстанню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Зображення пацієнта зберігаються в дослідженні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Опитування пацієнта з відповідями для друку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Список діагнозів із власними записами користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Текст плану лікування в дослідженні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Файли досліджень стиснуто до меншого розміру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Старіші файли досліджень відкриваються й конвертуються</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Безпечне збереження дослідження: старий файл зберігається, доки не записано новий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Останні відкриті файли в меню «Файл»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Діалог налаштувань із параметрами програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Виправлення вимірювань на нижній щелепі</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Об&apos;ємні дані КТ, показані поруч із моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Об&apos;ємна візуалізація у високій якості та MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Діапазон щільностей, вибраний повзунком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Зрізи об&apos;єму в трьох напрямках</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Моделі, створені з шарів об&apos;єму</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Планування імплантатів в об&apos;ємі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Імплантати кількох виробників у каталозі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Канал нерва, простежений через зрізи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Відстань від імплантата до каналу нерва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Панорамна крива, накреслена на аксіальному зрізі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Панорамне зображення, обчислене з об&apos;єму</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>Серії DICOM, прочитані з папок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>Файли DICOM, збережені з дослідженням</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Моделі, зареєстровані з об&apos;ємом за точками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Знімки екрана об&apos;ємних виглядів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Режими миші для обертання, переміщення та масштабування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Посібник довідки, що відкривається з меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Швидше завантаження об&apos;ємних даних</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Віртуальний сет-ап зубів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Зуби переміщуються й обертаються мишею</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Переміщення зубів, введені як значення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Осі зубів показуються й редагуються</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Ясна слідують за переміщеними зубами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Сегментація зубів на моделі</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Контури зубів редагуються точка за точкою</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Нумерація зубів у нотації FDI та універсальній нотації</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Відсутні зуби позначаються в дослідженні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Файли віртуального артикулятора, завантажені з моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Оклюзійні контакти, показані кольором</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Моделі обох щелеп, вирівняні в оклюзії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Об&apos;єкти в списку з їхньою видимістю та прозорістю</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Групування й розгрупування об&apos;єктів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Кольори об&apos;єктів зберігаються в дослідженні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Панелі інструментів можна переміщувати й приховувати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Нові значки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Кілька макетів виглядів: один, два й чотири вигляди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Вигляди спереду, ззаду, зліва, справа, згори й знизу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Кожен вигляд має власну камеру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Покращене освітлення моделей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Прозорість кожного об&apos;єкта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Вимірювання відстаней на моделях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Вимірювання кутів на моделях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Вимірювання в списку, збережені з дослідженням</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Форма дуги, показана над моделлю</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Симетрія дуги, перевірена відносно серединної лінії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Читаються файли досліджень попередньої версії</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Дослідження, відкрите з командного рядка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Помилки завантаження повідомляються в повідомленні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Виправлення друку виглядів</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Верхня й нижня моделі в одному дослідженні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Моделі, відкриті з файлів STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Цоколі, додані до моделей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Моделі, обрізані площиною</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Моделі, повернуті в оклюзійну площину</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Масштабування, щоб моделі вмістилися у вигляд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Дані пацієнта, введені з дослідженням</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Дослідження, збережене у власному форматі файлу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Вигляди, надруковані з іменем пацієнта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Клавіші для стандартних виглядів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Швидше малювання на старіших відеокартах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Виправлення завантаження моделей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Перша випущена версія</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Цифрові зубні моделі, показані в 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Моделі обертаються, переміщуються й масштабуються мишею</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Колір моделі, вибраний користувачем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Просте вимірювання відстані</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Знімки вигляду, збережені як зображення</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Друк виглядів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Англійський інтерфейс користувача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Налаштування програми зберігаються між сеансами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Вікно «Про програму» з версією програми</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Встановлення з CD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo версія 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo версія 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo версія 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo версія 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo версія 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo версія 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo версія 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo версія 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Переглянути зображення</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Куди додати?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Куди ви хочете додати ресурси?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Основна модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Активна модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>Геометрію не завантажено</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>Немає іменованих матриць</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Немає зубів</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Об&apos;єднання</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> нижня - об&apos;єднання ЗАВЕРШЕНО</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> верхня - об&apos;єднано</translation>
    </message>
</context>
</TS>
