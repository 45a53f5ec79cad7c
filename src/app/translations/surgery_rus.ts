<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnalisysTabWidget</name>
    <message>
        <location filename="../../components/analisystabwidget_juxtaposition.cpp" line="+62"/>
        <source>Partial index</source>
        <translation>Частичный индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial exp. index</source>
        <translation>Частичный ожид. индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial deviation</source>
        <translation>Частичное отклонение</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Maxilla index</source>
        <translation>Индекс верхней челюсти</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Maxilla exp. index</source>
        <translation>Ожид. индекс верхней челюсти</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <location line="+151"/>
        <source>Maxilla deviation</source>
        <translation>Отклонение верхней челюсти</translation>
    </message>
    <message>
        <location line="-160"/>
        <location line="+10"/>
        <source>Mandible index</source>
        <translation>Индекс нижней челюсти</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Mandible exp. index</source>
        <translation>Ожид. индекс нижней челюсти</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <location line="+151"/>
        <source>Mandible deviation</source>
        <translation>Отклонение нижней челюсти</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>Entire index</source>
        <translation>Общий индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entire exp. index</source>
        <translation>Общий ожид. индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entire deviation</source>
        <translation>Общее отклонение</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Measured index</source>
        <translation>Измеренный индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expected index</source>
        <translation>Ожидаемый индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper measured</source>
        <translation>Верх. измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper expected</source>
        <translation>Верх. ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper deviation</source>
        <translation>Верх. отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower measured</source>
        <translation>Ниж. измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower expected</source>
        <translation>Ниж. ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower deviation</source>
        <translation>Ниж. отклонение</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+15"/>
        <source>Anterio ratio</source>
        <translation>Переднее соотношение</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Maxilla space PC</source>
        <translation>Место в/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla space I</source>
        <translation>Место в/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla space CP</source>
        <translation>Место в/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla space Total</source>
        <translation>Место в/ч всего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla teeth width PC</source>
        <translation>Ширина зубов в/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla teeth width I</source>
        <translation>Ширина зубов в/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla teeth width CP</source>
        <translation>Ширина зубов в/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla teeth width Total</source>
        <translation>Ширина зубов в/ч всего</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maxilla leeway PC</source>
        <translation>Резерв места в/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla leeway I</source>
        <translation>Резерв места в/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla leeway CP</source>
        <translation>Резерв места в/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla leeway Total</source>
        <translation>Резерв места в/ч всего</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Build up / Striping</source>
        <translation>Наращивание / сепарация</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Mandible space PC</source>
        <translation>Место н/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible space I</source>
        <translation>Место н/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible space CP</source>
        <translation>Место н/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible space Total</source>
        <translation>Место н/ч всего</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible teeth width PC</source>
        <translation>Ширина зубов н/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible teeth width I</source>
        <translation>Ширина зубов н/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible teeth width CP</source>
        <translation>Ширина зубов н/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible teeth width Total</source>
        <translation>Ширина зубов н/ч всего</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mandible leeway PC</source>
        <translation>Резерв места н/ч ПК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible leeway I</source>
        <translation>Резерв места н/ч Р</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible leeway CP</source>
        <translation>Резерв места н/ч КП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible leeway Total</source>
        <translation>Резерв места н/ч всего</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Maxilla S1</source>
        <translation>В/ч S1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla S2</source>
        <translation>В/ч S2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla S3</source>
        <translation>В/ч S3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla SUM 123</source>
        <translation>В/ч сумма 123</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla S4</source>
        <translation>В/ч S4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla S5</source>
        <translation>В/ч S5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla S6</source>
        <translation>В/ч S6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla SUM 456</source>
        <translation>В/ч сумма 456</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla discrepancy</source>
        <translation>Несоответствие в/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible S1</source>
        <translation>Н/ч S1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible S2</source>
        <translation>Н/ч S2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible S3</source>
        <translation>Н/ч S3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible SUM 123</source>
        <translation>Н/ч сумма 123</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mandible S4</source>
        <translation>Н/ч S4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible S5</source>
        <translation>Н/ч S5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible S6</source>
        <translation>Н/ч S6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible SUM 456</source>
        <translation>Н/ч сумма 456</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mandible discrepancy</source>
        <translation>Несоответствие н/ч</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+46"/>
        <source>Upper incisors sum</source>
        <translation>Сумма верхних резцов</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Maxilla ant. measured</source>
        <translation>В/ч передний отдел, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla ant. expected</source>
        <translation>В/ч передний отдел, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla ant. deviation</source>
        <translation>В/ч передний отдел, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla post. measured</source>
        <translation>В/ч боковой отдел, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla post. expected</source>
        <translation>В/ч боковой отдел, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla post. deviation</source>
        <translation>В/ч боковой отдел, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible ant. measured</source>
        <translation>Н/ч передний отдел, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible ant. expected</source>
        <translation>Н/ч передний отдел, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible ant. deviation</source>
        <translation>Н/ч передний отдел, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible post. measured</source>
        <translation>Н/ч боковой отдел, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible post. expected</source>
        <translation>Н/ч боковой отдел, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible post. deviation</source>
        <translation>Н/ч боковой отдел, отклонение</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lover incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla right measured</source>
        <translation>В/ч справа, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla right expected</source>
        <translation>В/ч справа, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla right deviation</source>
        <translation>В/ч справа, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla left measured</source>
        <translation>В/ч слева, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla left expected</source>
        <translation>В/ч слева, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla left deviation</source>
        <translation>В/ч слева, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible right measured</source>
        <translation>Н/ч справа, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible right expected</source>
        <translation>Н/ч справа, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible right deviation</source>
        <translation>Н/ч справа, отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible left measured</source>
        <translation>Н/ч слева, измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible left expected</source>
        <translation>Н/ч слева, ожидается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible left deviation</source>
        <translation>Н/ч слева, отклонение</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Maxilla measured</source>
        <translation>В/ч измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla expected</source>
        <translation>В/ч ожидается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mandible measured</source>
        <translation>Н/ч измерено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible expected</source>
        <translation>Н/ч ожидается</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BOLTON</source>
        <translation>БОЛТОН</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TONN</source>
        <translation>ТОНН</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ANTERIO</source>
        <translation>ПЕРЕДНЕЕ СООТНОШЕНИЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LUNDSTROM</source>
        <translation>ЛУНДСТРЁМ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PONT</source>
        <translation>ПОН</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POPOVICH</source>
        <translation>ПОПОВИЧ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KORKHAUS</source>
        <translation>КОРКХАУЗ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PAR INDEX</source>
        <translation>ИНДЕКС PAR</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>Сагиттальная</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>Аксиальная</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>Корональная</translation>
    </message>
</context>
<context>
    <name>CephalometryHelpLine</name>
    <message>
        <location filename="../../cephalometry/cephalometry_contours.cpp" line="+110"/>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
</context>
<context>
    <name>FTPManagementDialog</name>
    <message>
        <location filename="../../components/ftp_management_dialog.cpp" line="+50"/>
        <source>BLOCKED for client</source>
        <translation>ЗАБЛОКИРОВАНО для клиента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent to client for checking</source>
        <translation>Отправлено клиенту на проверку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent by client</source>
        <translation>Отправлено клиентом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepted by client</source>
        <translation>Принято клиентом</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>These teeth got no bracket and were not put on the arch:</source>
        <translation>Эти зубы не получили брекет и не поставлены на дугу:</translation>
    </message>
    <message>
        <source>a tooth</source>
        <translation>зуб</translation>
    </message>
    <message>
        <source>The semi-automatic set-up stopped: the teeth could not be cut out of the jaw on: %1. Every tooth is left where it was; check its contour on the segmentation tab.</source>
        <translation>Полуавтоматический сетап остановлен: не удалось вырезать зубы из челюсти: %1. Все зубы оставлены на своих местах; проверьте контур на вкладке сегментации.</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Полуавтоматический сетап</translation>
    </message>
    <message>
        <source>The semi-automatic set-up did not start:</source>
        <translation>Полуавтоматический сетап не запущен:</translation>
    </message>
    <message>
        <source>no jaw of the study has a bracket set chosen</source>
        <translation>ни для одной челюсти исследования не выбран набор брекетов</translation>
    </message>
    <message>
        <source>Lower arch: </source>
        <translation>Нижняя дуга: </translation>
    </message>
    <message>
        <source>Upper arch: </source>
        <translation>Верхняя дуга: </translation>
    </message>
    <message>
        <source>its bracket is switched off</source>
        <translation>его брекет выключен</translation>
    </message>
    <message>
        <source>its bracket could not be fitted on its crown</source>
        <translation>его брекет не удалось поставить на коронку</translation>
    </message>
    <message>
        <source>its tooth points give a long axis %1 degrees off the jaw&apos;s vertical; pick them again with Measure teeth (the lingual foot of the crown, then its tip on an incisor or canine, or two cusp tips on a premolar or molar, then its buccal foot)</source>
        <translation>его точки зуба дают длинную ось, отклонённую на %1 градусов от вертикали челюсти; укажите их заново через «Измерить зубы» (язычное основание коронки, затем её вершину на резце или клыке или два бугра на премоляре или моляре, затем её щёчное основание)</translation>
    </message>
    <message>
        <source>the bracket set has no bracket for it</source>
        <translation>в наборе нет брекета для него</translation>
    </message>
    <message>
        <source>its tooth points are not all picked (Measure teeth: 3 on an incisor or canine, 4 on a premolar or molar)</source>
        <translation>указаны не все точки зуба («Измерить зубы»: 3 на резце или клыке, 4 на премоляре или моляре)</translation>
    </message>
    <message>
        <source>its width is not measured (Analysis tab)</source>
        <translation>не измерена ширина (вкладка «Анализ»)</translation>
    </message>
    <message>
        <source>not measured: its width (Analysis tab) and its tooth points (Measure teeth)</source>
        <translation>не измерен: ширина (вкладка «Анализ») и точки зуба («Измерить зубы»)</translation>
    </message>
    <message>
        <source>the arch wire lies %1 mm from %2: fit the arch to the teeth on the Arches tab</source>
        <translation>дуга проходит в %1 мм от зуба (%2): подгоните дугу к зубам на вкладке «Дуги»</translation>
    </message>
    <message>
        <source>no tooth of the lower jaw is measured (its width and tooth points) to be put on the arch</source>
        <translation>ни один зуб нижней челюсти не измерен (ширина и точки зуба) для постановки на дугу</translation>
    </message>
    <message>
        <source>no tooth of the upper jaw is measured (its width and tooth points) to be put on the arch</source>
        <translation>ни один зуб верхней челюсти не измерен (ширина и точки зуба) для постановки на дугу</translation>
    </message>
    <message>
        <source>the lower jaw has no arch wire</source>
        <translation>у нижней челюсти нет дуги</translation>
    </message>
    <message>
        <source>the upper jaw has no arch wire</source>
        <translation>у верхней челюсти нет дуги</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <location filename="../../geometry/measurements/geometry_measuresupport.cpp" line="+310"/>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2 составляет
    %3 мм в первом сравниваемом исследовании
    %4 мм во втором сравниваемом исследовании

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Расстояние между точками %1 и %2 составляет
    %3 мм на модели Vreo
    %4 мм по объёмным данным (файлы DICOM)

Проверьте, правильно ли выбраны точки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>Подозрительные точки</translation>
    </message>
    <message>
        <location filename="../../geometry/brackets/geometry_appliances.cpp" line="+226"/>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <location filename="../../geometry/brackets/geometry_teethonwires.cpp" line="+358"/>
        <source>Checking collisions
between teeth</source>
        <translation>Проверка столкновений
между зубами</translation>
    </message>
    <message>
        <location filename="../../geometry/setup/geometry_setup.cpp" line="+361"/>
        <location filename="../../meshprocessing/geometry_bracketjobs.cpp" line="+67"/>
        <source>Checking collisions between teeth</source>
        <translation>Проверка столкновений между зубами</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_bracketjobs.cpp" line="+42"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_setupsteps_launcher.cpp" line="+20"/>
        <source>Calculating setup steps...</source>
        <translation>Расчёт этапов сетапа...</translation>
    </message>
    <message>
        <location filename="../../geometry/brackets/geometry_attachmentedit.cpp" line="+151"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum number of attachments has beed reached for </source>
        <translation>Достигнуто наибольшее число аттачментов для </translation>
    </message>
    <message>
        <location filename="../../geometry/modelfile/geometry_modelfile.cpp" line="+89"/>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_import.cpp" line="+106"/>
        <source>Tooth: </source>
        <translation>Зуб: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Phantom)</source>
        <translation>(фантом)</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_jobs_launchers.cpp" line="+84"/>
        <source>filling holes...</source>
        <translation>заполнение отверстий...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cutting holes in object...</source>
        <translation>вырезание отверстий в объекте...</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Teeth segmentation...</source>
        <translation>Сегментация зубов...</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../meshprocessing/geometry_segmentation_launchers.cpp" line="+47"/>
        <source>Conturing...</source>
        <translation>Построение контуров...</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+5"/>
        <location line="+10"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Contour already created</source>
        <translation>Контур уже создан</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick at least 4 points</source>
        <translation>Отметьте не меньше 4 точек</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Creating tooth contour...</source>
        <translation>Создание контура зуба...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picked points enclose no area. Please pick them round the crown</source>
        <translation>Отмеченные точки не охватывают площади. Отметьте их вокруг коронки</translation>
    </message>
    <message>
        <source>its contour&apos;s points lie on no face of the jaw</source>
        <translation>точки его контура не лежат ни на одной грани челюсти</translation>
    </message>
    <message>
        <source>its contour&apos;s cut line does not close round the crown</source>
        <translation>линия разреза по его контуру не замыкается вокруг коронки</translation>
    </message>
    <message>
        <source>no crown of more than 100 faces lies inside its contour</source>
        <translation>внутри его контура нет коронки более чем из 100 граней</translation>
    </message>
    <message>
        <source>its points could not be joined into a closed line round the crown</source>
        <translation>его точки не удалось соединить в замкнутую линию вокруг коронки</translation>
    </message>
    <message>
        <source>its points lie on no jaw</source>
        <translation>его точки не лежат ни на одной челюсти</translation>
    </message>
    <message>
        <source>no faces of the jaw lie round its points</source>
        <translation>вокруг его точек нет граней челюсти</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_segmentation_launchers.cpp" line="-23"/>
        <source>Analysing model...</source>
        <translation>Анализ модели...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Searching contours...</source>
        <translation>Поиск контуров...</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Adding cones...</source>
        <translation>Добавление конусов...</translation>
    </message>
</context>
<context>
    <name>GeometryJobBoolean</name>
    <message>
        <location filename="../../meshprocessing/geometryjobboolean.cpp" line="+58"/>
        <source>These objects could not be joined, the merged object was made without them: %1</source>
        <translation>Эти объекты не удалось объединить, объединённый объект создан без них: %1</translation>
    </message>
</context>
<context>
    <name>GeometryJobOnSelectedLibraryToAllMotion</name>
    <message>
        <source> (tooth %1 lacks its width or its tooth points)
</source>
        <translation> (у зуба %1 не измерена ширина или точки зуба)
</translation>
    </message>
    <message>
        <source>the motion set has no appliance for the upper jaw
</source>
        <translation>в наборе нет аппарата для верхней челюсти
</translation>
    </message>
    <message>
        <source>the motion set has no appliance for the lower jaw
</source>
        <translation>в наборе нет аппарата для нижней челюсти
</translation>
    </message>
    <message>
        <source>Tooth %1: </source>
        <translation>Зуб %1: </translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometryjobonselectedlibrary.cpp" line="+234"/>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Зуб отсутствует или у зуба есть не все измерения, поэтому алгоритм НЕ будет работать</translation>
    </message>
</context>
<context>
    <name>LockStudyDialog</name>
    <message>
        <location filename="../../components/lockstudydialog.cpp" line="+31"/>
        <source>Implants movements</source>
        <translation>Перемещения имплантатов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Object movements</source>
        <translation>Перемещения объектов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Object grouping</source>
        <translation>Группировка объектов</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../mainwindow_drillguidepages.cpp" line="+181"/>
        <location line="+52"/>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+50"/>
        <source>Client reference</source>
        <translation>Ссылка клиента</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant</source>
        <translation>Имплантат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Implant diameter</source>
        <translation>Диаметр имплантата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant height</source>
        <translation>Высота имплантата</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>Tool diameter</source>
        <translation>Диаметр инструмента</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Height to stopper</source>
        <translation>Высота до стоппера</translation>
    </message>
    <message>
        <location filename="../mainwindow_measurementsreport.cpp" line="+58"/>
        <source>Segment 15-16</source>
        <translation>Сегмент 15-16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 13-14</source>
        <translation>Сегмент 13-14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 11-12</source>
        <translation>Сегмент 11-12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 21-22</source>
        <translation>Сегмент 21-22</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 23-24</source>
        <translation>Сегмент 23-24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 25-26</source>
        <translation>Сегмент 25-26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 35-36</source>
        <translation>Сегмент 35-36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 33-34</source>
        <translation>Сегмент 33-34</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 31-32</source>
        <translation>Сегмент 31-32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 41-42</source>
        <translation>Сегмент 41-42</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 43-44</source>
        <translation>Сегмент 43-44</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 45-46</source>
        <translation>Сегмент 45-46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 13-14-15</source>
        <translation>Сегмент 13-14-15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 23-24-25</source>
        <translation>Сегмент 23-24-25</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 33-34-35</source>
        <translation>Сегмент 33-34-35</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 43-44-45</source>
        <translation>Сегмент 43-44-45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S14-15</source>
        <translation>Сегмент S14-15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S12-13</source>
        <translation>Сегмент S12-13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S21-11</source>
        <translation>Сегмент S21-11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S22-23</source>
        <translation>Сегмент S22-23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S24-25</source>
        <translation>Сегмент S24-25</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S34-35</source>
        <translation>Сегмент S34-35</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S32-33</source>
        <translation>Сегмент S32-33</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S41-31</source>
        <translation>Сегмент S41-31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S42-43</source>
        <translation>Сегмент S42-43</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S44-45</source>
        <translation>Сегмент S44-45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement 16 TO 26</source>
        <translation>Измерение от 16 до 26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement 14 TO 24</source>
        <translation>Измерение от 14 до 24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement 36 TO 46</source>
        <translation>Измерение от 36 до 46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurement 34 TO 44</source>
        <translation>Измерение от 34 до 44</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Measurement Lu</source>
        <translation>Измерение Lu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tooth 11</source>
        <translation>Зуб 11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 12</source>
        <translation>Зуб 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 13</source>
        <translation>Зуб 13</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 14</source>
        <translation>Зуб 14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 15</source>
        <translation>Зуб 15</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 16</source>
        <translation>Зуб 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 17</source>
        <translation>Зуб 17</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 18</source>
        <translation>Зуб 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 21</source>
        <translation>Зуб 21</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 22</source>
        <translation>Зуб 22</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 23</source>
        <translation>Зуб 23</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 24</source>
        <translation>Зуб 24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 25</source>
        <translation>Зуб 25</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 26</source>
        <translation>Зуб 26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 27</source>
        <translation>Зуб 27</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 28</source>
        <translation>Зуб 28</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 31</source>
        <translation>Зуб 31</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 32</source>
        <translation>Зуб 32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 33</source>
        <translation>Зуб 33</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 34</source>
        <translation>Зуб 34</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 35</source>
        <translation>Зуб 35</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 36</source>
        <translation>Зуб 36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 37</source>
        <translation>Зуб 37</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 38</source>
        <translation>Зуб 38</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 41</source>
        <translation>Зуб 41</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 42</source>
        <translation>Зуб 42</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 43</source>
        <translation>Зуб 43</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 44</source>
        <translation>Зуб 44</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 45</source>
        <translation>Зуб 45</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 46</source>
        <translation>Зуб 46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 47</source>
        <translation>Зуб 47</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tooth 48</source>
        <translation>Зуб 48</translation>
    </message>
    <message>
        <location filename="../mainwindow_sixviews.cpp" line="+108"/>
        <source>PATIENT</source>
        <translation>ПАЦИЕНТ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CASE</source>
        <translation>СЛУЧАЙ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>ID:</source>
        <translation>Идентификатор:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>SSN:</source>
        <translation>СНИЛС:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clinic ID:</source>
        <translation>Идентификатор клиники:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scan date:</source>
        <translation>Дата сканирования:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../mainwindow_surgicalguidepages.cpp" line="+66"/>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) изменения относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(positive values towards coronal)</source>
        <translation>(положительные значения в коронарном направлении)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) изменения относительно фронтальной плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(positive values towards anterior)</source>
        <translation>(положительные значения в переднем направлении)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) изменения относительно срединно-сагиттальной плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(positive values towards left)</source>
        <translation>(положительные значения влево)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Вертикальные (y) расстояния относительно франкфуртской горизонтали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Сагиттальные (z) расстояния относительно фронтальной плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Трансверсальные (x) расстояния относительно срединно-сагиттальной плоскости</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>Плоскость к плоскости</translation>
    </message>
    <message>
        <location filename="../../geometry/measurements/geometry_measurements_kinds.cpp" line="+358"/>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <location filename="../../geometry/measurements/geometry_addmeasurements.cpp" line="+107"/>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Point to point</source>
        <translation>Точка к точке</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Segment Area</source>
        <translation>Площадь сегмента</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Point to plane</source>
        <translation>Точка к плоскости</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reference point</source>
        <translation>Опорная точка</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Overbite</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Guide</source>
        <translation>Направляющая</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <location filename="../../scene/moveable_handles_draw.cpp" line="+286"/>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Rotation around long-axis: </source>
        <translation>Поворот вокруг длинной оси: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Translation</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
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
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>Инициализация программы. Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>Программа уже запущена!</translation>
    </message>
    <message>
        <location filename="../../applicationsettings/settings_file.cpp" line="+276"/>
        <source>Set_Me_In_Settings</source>
        <translation>Set_Me_In_Settings</translation>
    </message>
    <message>
        <location filename="../../geometry/geometry_objectops.cpp" line="+149"/>
        <location filename="../../geometry/objects/geometrygroup_edits.cpp" line="+119"/>
        <location filename="../../geometry/objects/geometryobject.cpp" line="+308"/>
        <source>Duplicate</source>
        <translation>Копия</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>Разделение объекта...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>Ручной сетап</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>Создание медицинской карты...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>Не удалось записать медицинскую карту.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>Коралловый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Серый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>Орхидея</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>Сливовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>Томатный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Лиловый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <location filename="../../utils/version.cpp" line="+10"/>
        <source>Mirova</source>
        <translation>Mirova</translation>
    </message>
    <message>
        <location filename="../../components/tabwidgets/bracketstabwidget.cpp" line="+348"/>
        <source>Put off brackets</source>
        <translation>Снять брекеты</translation>
    </message>
    <message>
        <location filename="../../geometry/measurements/geometry_measurements_analyses.cpp" line="+87"/>
        <source>Bolton</source>
        <translation>Болтон</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Tonn</source>
        <translation>Тонн</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Anterio</source>
        <translation>Переднее соотношение</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Pont</source>
        <translation>Пон</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Popovich</source>
        <translation>Попович</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Korkhaus</source>
        <translation>Коркхауз</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Teeth heights</source>
        <translation>Высоты зубов</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Symetry</source>
        <translation>Симметрия</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>PAR Index</source>
        <translation>Индекс PAR</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_bracketjobs.cpp" line="-71"/>
        <source>Creating brackets set...</source>
        <translation>Создание набора брекетов...</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Creating motion set...</source>
        <translation>Создание набора Motion...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Generating XML...</source>
        <translation>Создание XML...</translation>
    </message>
    <message>
        <location filename="../../meshprocessing/geometry_objectjobs.cpp" line="+63"/>
        <source>Optimizing...</source>
        <translation>Оптимизация...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Removing small objects...</source>
        <translation>Удаление мелких объектов...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../components/accountdialog.cpp" line="+75"/>
        <source>Downloading model</source>
        <translation>Загрузка модели</translation>
    </message>
    <message>
        <location filename="../../geometry/contours/geometry_segmentationtab.cpp" line="+97"/>
        <source>Intermediate</source>
        <translation>Промежуточный</translation>
    </message>
    <message>
        <location filename="../../geometry/setup/geometry_setup.cpp" line="-218"/>
        <source>Setup from arch</source>
        <translation>Сетап по дуге</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Setup from brackets</source>
        <translation>Сетап по брекетам</translation>
    </message>
    <message>
        <location filename="../../network/api.cpp" line="+43"/>
        <source>The server answered with the error %1.</source>
        <translation>Сервер ответил ошибкой %1.</translation>
    </message>
    <message>
        <location filename="../../components/tabwidgets/bracketstabwidget.cpp" line="-121"/>
        <location line="+139"/>
        <location line="+254"/>
        <source>Accept upper brakcets</source>
        <translation>Принять верхние брекеты</translation>
    </message>
    <message>
        <location line="-391"/>
        <location line="+140"/>
        <location line="+254"/>
        <source>Accept lower brakcets</source>
        <translation>Принять нижние брекеты</translation>
    </message>
    <message>
        <location line="-387"/>
        <location line="+134"/>
        <location line="+91"/>
        <source>Send model to server!</source>
        <translation>Отправить модель на сервер!</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+254"/>
        <source>Unaccept upper brakcets</source>
        <translation>Отменить принятие верхних брекетов</translation>
    </message>
    <message>
        <location line="-251"/>
        <location line="+254"/>
        <source>Unaccept lower brakcets</source>
        <translation>Отменить принятие нижних брекетов</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../interview/diagnostic.h" line="+20"/>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>Опрос пациента</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+310"/>
        <source>Comparison study</source>
        <translation>Исследование для сравнения</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>Наложение</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>ОРИГИНАЛ</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>Save XML as</source>
        <translation>Сохранить XML как</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Generating XML...</source>
        <translation>Создание XML...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
</context>
<context>
    <name>ToothContour</name>
    <message>
        <location filename="../../contours/toothcontour.cpp" line="+75"/>
        <source>Tooth:</source>
        <translation>Зуб:</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-51"/>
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
        <location filename="../mainwindow.cpp" line="+604"/>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>Modified model file</source>
        <translation>Файл модели изменён</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Updating textures</source>
        <translation>Обновление текстур</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Do you want to save model file ?</source>
        <translation>Сохранить файл модели?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+377"/>
        <location line="+36"/>
        <source>Study saving</source>
        <translation>Сохранение исследования</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-35"/>
        <location line="+36"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>Файл будет сохранён на вашем компьютере. На сервере Halvik он не изменится.</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>Сохранить образ CD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>Образы ISO (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>Образ нельзя записать внутрь %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>Создание контейнера CD...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+278"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-17"/>
        <location line="+59"/>
        <source>Saving error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-59"/>
        <source>Error during saving model file(s)</source>
        <translation>Ошибка при сохранении файла(ов) модели</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-354"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>Файлы моделей (*.qzt *.q7m)</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+126"/>
        <location line="+141"/>
        <location filename="../mainwindow_models.cpp" line="+164"/>
        <location line="+43"/>
        <location line="+26"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+21"/>
        <location line="+203"/>
        <location line="+20"/>
        <location filename="../mainwindow_volume.cpp" line="+99"/>
        <location line="+20"/>
        <location line="+23"/>
        <source>Loading error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>В это исследование нельзя добавить больше моделей</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>Загрузить файл модели</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>Загрузка файла исследования</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>Ошибка при загрузке файла исследования</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>Новая модель</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+4"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: автоматическая сегментация невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: сегментация зубов завершена!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>Файлы сеток (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>Файлы STL (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>Импорт файла STL</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-116"/>
        <location line="+21"/>
        <location line="+31"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-223"/>
        <source>Error during memory allocation</source>
        <translation>Ошибка выделения памяти</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+37"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-183"/>
        <location line="+28"/>
        <location line="+113"/>
        <location line="+98"/>
        <location filename="../mainwindow_models.cpp" line="+36"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+212"/>
        <source>Loading model file</source>
        <translation>Загрузка файла модели</translation>
    </message>
    <message>
        <location line="-204"/>
        <location line="+21"/>
        <location line="+31"/>
        <source>Memory error</source>
        <translation>Ошибка памяти</translation>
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
        <translation>Ошибка при загрузке файла модели</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>Расчёт сепарации</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+69"/>
        <location line="+55"/>
        <location filename="../mainwindow_modelfiles.cpp" line="-228"/>
        <location filename="../mainwindow_models.cpp" line="-27"/>
        <location line="+65"/>
        <location line="+50"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+33"/>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+107"/>
        <source>Save model file as</source>
        <translation>Сохранить файл модели как</translation>
    </message>
    <message>
        <location line="-10"/>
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
        <source>Open DICOM...</source>
        <translation>Открыть DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>Открыть папку DICOM...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>Открыть рентгеновский снимок как объём...</translation>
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
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>Экспортировать видимые объекты по отдельности</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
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
        <translation>Импорт цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>Удалить цефалометрию</translation>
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
        <translation>Учётная &amp;запись</translation>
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
        <translation>Загрузить аттачмент</translation>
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
        <translation>Объединить верхние объекты из вида</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>Объединить нижние объекты из вида</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>Заменить объект</translation>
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
        <translation>Экспортировать аттачменты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>Создать PDF с шестью видами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>Открыть окно управления</translation>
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
        <translation>Сместить текущую плоскость вперёд (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость вперёд (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Сместить текущую плоскость назад (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Сместить текущую плоскость назад (+0.1)</translation>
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
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>Поменять местами правую и левую стороны DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>Поменять местами голову и ноги DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Поменять местами переднюю и заднюю стороны DICOM (анатомически)</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <translation>Создать XML</translation>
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
        <source>Semi automatic setup</source>
        <translation>Полуавтоматический сетап</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <translation>Обнаружить столкновения</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../mainwindow_state.cpp" line="+353"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+293"/>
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
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>Выберите файл цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>Файлы цефалометрии (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Цефалометрия с таким именем уже существует. Продолжить?</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>Файл цефалометрии (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Удалить эту цефалометрию? Это действие нельзя отменить!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>Удалить цефалометрию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>Поменять местами перед и зад DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>Поменять местами верх и низ DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-208"/>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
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
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+220"/>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-205"/>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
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
        <location filename="../mainwindow_ui.cpp" line="-318"/>
        <location line="+291"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <location line="-364"/>
        <location line="+358"/>
        <source>Objects 3D</source>
        <translation>Объекты 3D</translation>
    </message>
    <message>
        <location line="-357"/>
        <location line="+284"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>Артикулятор</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+279"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+287"/>
        <location line="+78"/>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <location line="-363"/>
        <location line="+286"/>
        <location line="+78"/>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
    <message>
        <location line="-363"/>
        <location line="+364"/>
        <source>Patient card</source>
        <translation>Карта пациента</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-363"/>
        <location line="+360"/>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-348"/>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+258"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <location line="-335"/>
        <location line="+251"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <location line="-328"/>
        <location line="+252"/>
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
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>Файлы моделей (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+49"/>
        <source>Merging upper teeth</source>
        <translation>Объединение верхних зубов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>Объединение нижних зубов</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Preparing semi-pro models...</source>
        <translation>Подготовка полупрофессиональных моделей...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>Файлы артикулятора (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>Загрузка файла артикулятора</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>Ошибка при загрузке файла артикулятора</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>Замена объекта</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>Выберите объект</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_merge.cpp" line="-72"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+86"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Выберите зуб, к которому относится аттачмент</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-165"/>
        <source>Uploding study file</source>
        <translation>Выгрузка файла исследования</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+44"/>
        <source>The barcode holds no digits.</source>
        <translation>В штрихкоде нет цифр.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Accepting model</source>
        <translation>Принятие модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvik&apos;s office.
Are you sure you want to place order?</source>
        <translation>Принятие этой модели означает размещение заказа на элайнеры.
За подробностями обращайтесь в офис Halvik.
Вы уверены, что хотите разместить заказ?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Client ID</source>
        <translation>Идентификатор клиента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Введите ИДЕНТИФИКАТОР КЛИЕНТА, которому нужно выгрузить эту модель: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The client id must be a number.</source>
        <translation>Идентификатор клиента должен быть числом.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>Upload</source>
        <translation>Выгрузить</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Model upload was successful.</source>
        <translation>Модель успешно выгружена.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Order placed successfully.</source>
        <translation>Заказ успешно размещён.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Upload model file name</source>
        <translation>Имя файла выгружаемой модели</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>File upload</source>
        <translation>Выгрузка файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Объект экспортирован. Не выключайте компьютер до появления следующего сообщения.
Проверьте почту в течение часа</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-461"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>Файлы исследований (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cutting objects...</source>
        <translation>Разрезание объектов...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>Загрузить файл исследования</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-226"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+33"/>
        <location line="+57"/>
        <source>Saving model file</source>
        <translation>Сохранение файла модели</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>Файл модели (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+116"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>Ошибка при сохранении файла модели</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+17"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>Открыть файл DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>Файлы DICOM (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>Открыть папку DICOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>Открыть рентгеновский снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>Ошибка при загрузке файлов DICOM</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>Загрузка файлов DICOM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>Загрузка рентгеновского снимка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>Ошибка при загрузке рентгеновского снимка</translation>
    </message>
    <message>
        <location filename="../mainwindow_drillguidepages.cpp" line="-236"/>
        <location filename="../mainwindow_guides.cpp" line="+181"/>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../mainwindow_guides.cpp" line="-13"/>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Этот документ получен из случая пациента, созданного в программе %1, и основан на сведениях, введённых пользователем этой программы. Пользователь программы %1 несёт единоличную ответственность за случай пациента, а также за правильность, полноту и достаточность всех введённых сведений. Этот документ не является рекомендацией %1 и/или её аффилированных лиц и партнёров ни в частном, ни в общем случае и не заменяет диагноз квалифицированного стоматолога. Поэтому %1 и её аффилированные лица и партнёры прямо исключают любую ответственность за прямой, косвенный, случайный, штрафной или иной ущерб, возникший вследствие или в связи с этим документом либо из-за ошибок или неполноты сведений, введённых в программу %1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+28"/>
        <location filename="../mainwindow_guides.cpp" line="-18"/>
        <source>creators of</source>
        <translation>создатели</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DRILLING PROTOCOL</source>
        <translation>ПРОТОКОЛ СВЕРЛЕНИЯ</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>General overview of case</source>
        <translation>Общий обзор случая</translation>
    </message>
    <message>
        <location filename="../mainwindow_guides.cpp" line="-78"/>
        <source>Drill guide report</source>
        <translation>Отчёт о направляющем шаблоне для сверления</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Surgical guide report</source>
        <translation>Отчёт о хирургическом шаблоне</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Client name</source>
        <translation>Имя клиента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client reference</source>
        <translation>Ссылка клиента</translation>
    </message>
    <message>
        <location filename="../mainwindow_measurementsreport.cpp" line="+11"/>
        <source>Model measurements</source>
        <translation>Измерения модели</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mesio-distal teeth widths:</source>
        <translation>Мезиодистальные ширины зубов:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mesio-distal teeth heights:</source>
        <translation>Мезиодистальные высоты зубов:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Общий индекс Болтона: %1 %, норма: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Частичный индекс Болтона: %1 %, норма: %2 %, отклонение: %3 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, верхняя челюсть: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Лундстрём, нижняя челюсть: S1: %1 мм, S2: %2 мм, S3: %3 мм, S4: %4 мм, S5: %5 мм, S6: %6 мм, несоответствие: %7 мм</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Тонн: %1 %, норма: %2 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, верхняя челюсть: измерено %1 мм, норма: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Тонн, нижняя челюсть: измерено %1 мм, норма: %2 мм, отклонение: %3 мм</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Коркхауз: норма для верхней челюсти: %1 мм, для нижней челюсти: %2 мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Коркхауз: отклонение на верхней челюсти: %1 мм, на нижней челюсти: %2 мм</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, верхняя челюсть: норма: %1 мм, слева измерено: %2 мм, отклонение слева: %3 мм, справа измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Попович, нижняя челюсть: норма: %1 мм, слева измерено: %2 мм, отклонение слева: %3 мм, справа измерено: %4 мм, отклонение справа: %5 мм</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Пон: сумма верхних резцов: %1 мм, норма передней ширины: %2 мм, норма задней ширины: %3 мм</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, верхняя челюсть: отклонение передней ширины: %1 мм, задней ширины: %2 мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Пон, нижняя челюсть: отклонение передней ширины: %1 мм, задней ширины: %2 мм</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anterio ratio: %1 %</source>
        <translation>Переднее соотношение: %1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PARIndex upper right segment:</source>
        <translation>Индекс PAR, верхний правый сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex upper anterior segment:</source>
        <translation>Индекс PAR, верхний передний сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex upper left segment:</source>
        <translation>Индекс PAR, верхний левый сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex lower right segment:</source>
        <translation>Индекс PAR, нижний правый сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex lower anterior segment:</source>
        <translation>Индекс PAR, нижний передний сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex lower left segment:</source>
        <translation>Индекс PAR, нижний левый сегмент:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Индекс PAR, правая щёчная окклюзия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex overjet:</source>
        <translation>Индекс PAR, сагиттальная щель (overjet):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex overbite:</source>
        <translation>Индекс PAR, глубина резцового перекрытия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex centerline:</source>
        <translation>Индекс PAR, средняя линия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Индекс PAR, левая щёчная окклюзия:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PARIndex sum:</source>
        <translation>Индекс PAR, сумма:</translation>
    </message>
    <message>
        <location filename="../mainwindow_printing.cpp" line="+107"/>
        <source>view</source>
        <translation>вид</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>Model 1:1</source>
        <translation>Модель 1:1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Model occlusion</source>
        <translation>Окклюзия модели</translation>
    </message>
    <message>
        <location filename="../mainwindow_sixviews.cpp" line="+35"/>
        <source>Save PDF as</source>
        <translation>Сохранить PDF как</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../mainwindow_surgicalguidepages.cpp" line="+125"/>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Patient name: </source>
        <translation>ФИО пациента: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Journal number: </source>
        <translation>Номер карты: </translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow::MainWindow</name>
    <message>
        <location filename="../mainwindow_drillguidepages.cpp" line="-223"/>
        <source> : </source>
        <translation> : </translation>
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
    <name>Vreo::Cephalometry</name>
    <message>
        <location filename="../../studies/conclusionpdf.cpp" line="+35"/>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The conclusion is written for the Russian analysis of a lateral cephalogram. Analyse this picture with a Russian analysis definition of at least %1 functions, one of the definitions in the cephalometry folder %2, then make the report again.</source>
        <translation>Заключение составляется по русскому анализу боковой ТРГ головы. Выполните анализ этого снимка по русскому определению анализа не менее чем из %1 функций (одному из определений в папке цефалометрии %2), затем снова составьте заключение.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The study has no file name to write the conclusion beside</source>
        <translation>У исследования нет имени файла, рядом с которым можно записать заключение</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Can not write the file %1: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can not write the file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
</context>
<context>
    <name>Vreo::Components</name>
    <message>
        <location filename="../../components/cephalometrywizard.cpp" line="+34"/>
        <source>Edit analyse name</source>
        <translation>Изменить название анализа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit points</source>
        <translation>Изменить точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit lines</source>
        <translation>Изменить линии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit functions</source>
        <translation>Изменить функции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit help pictures</source>
        <translation>Изменить вспомогательные рисунки</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AccountDialog</name>
    <message>
        <location filename="../../components/accountdialog.cpp" line="+12"/>
        <source>User Account</source>
        <translation>Учётная запись пользователя</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+222"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+180"/>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3D Models</source>
        <translation>3D-модели</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+176"/>
        <location line="+171"/>
        <source>Ordered</source>
        <translation>Заказано</translation>
    </message>
    <message>
        <location line="-347"/>
        <location line="+178"/>
        <source>Realized</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+180"/>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+40"/>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+45"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Order ID</source>
        <translation>Номер заказа</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+41"/>
        <source>Patient&apos;s name</source>
        <translation>ФИО пациента</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Patient&apos;s number</source>
        <translation>Номер пациента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created at</source>
        <translation>Создан</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Aligners</source>
        <translation>Элайнеры</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Model status</source>
        <translation>Статус модели</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last modified</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Log in failed!</source>
        <translation>Войти не удалось!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Log in successful!</source>
        <translation>Вход выполнен!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You are now logged in.</source>
        <translation>Вы вошли в систему.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Server available</source>
        <translation>Сервер доступен</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server is unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+170"/>
        <location line="+64"/>
        <source>Selection error</source>
        <translation>Ошибка выбора</translation>
    </message>
    <message>
        <location line="-234"/>
        <location line="+170"/>
        <source>Please select model to download</source>
        <translation>Выберите модель для скачивания</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+169"/>
        <source>Save model as</source>
        <translation>Сохранить модель как</translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+170"/>
        <source>QZT Files</source>
        <translation>Файлы QZT</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+10"/>
        <location line="+162"/>
        <source>Downlaod error</source>
        <translation>Ошибка скачивания</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+10"/>
        <source>Model was not downloaded properly.</source>
        <translation>Модель скачана с ошибками.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Waiting for examination</source>
        <translation>Ожидает проверки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Under examination</source>
        <translation>На проверке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Awaiting your verification</source>
        <translation>Ожидает вашего подтверждения</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Ready only model</source>
        <translation>Модель только для чтения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Эта модель будет скачана только для чтения.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Please select model to accept</source>
        <translation>Выберите модель для принятия</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvik in order to regulate this order</source>
        <translation>Нельзя принять уже принятый заказ. Чтобы начать новый заказ, выгрузите эту модель заново или обратитесь в Halvik для урегулирования этого заказа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepting this model will result in starting order for aligners in Halvik. 
Are you sure you want to accept?</source>
        <translation>Принятие этой модели означает начало заказа элайнеров в Halvik. 
Вы уверены, что хотите принять модель?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AdjustmentPictureWidget</name>
    <message>
        <location filename="../../components/adjustmentpicturewidget.cpp" line="+29"/>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AlignersTabWidget</name>
    <message>
        <location filename="../../components/alignerstabwidget.cpp" line="+193"/>
        <source>Upper jaw</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower jaw</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accepting aligners</source>
        <translation>Принятие элайнеров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial position</source>
        <translation>Исходное положение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position</source>
        <translation>Конечное положение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Этап</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Верхний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Нижний</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AlignersToothDistancesObject</name>
    <message>
        <location filename="../../meshprocessing/alignerstoothdistancesobject.cpp" line="+34"/>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No setup</source>
        <translation>Нет сетапа</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Calculating stripping for </source>
        <translation>Расчёт сепарации для </translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AnalisysTabWidget</name>
    <message>
        <location filename="../../components/analisystabwidget.cpp" line="+60"/>
        <source>Tooth 11</source>
        <translation>Зуб 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 12</source>
        <translation>Зуб 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 13</source>
        <translation>Зуб 13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 14</source>
        <translation>Зуб 14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 15</source>
        <translation>Зуб 15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 16</source>
        <translation>Зуб 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 17</source>
        <translation>Зуб 17</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 18</source>
        <translation>Зуб 18</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 21</source>
        <translation>Зуб 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 22</source>
        <translation>Зуб 22</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 23</source>
        <translation>Зуб 23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 24</source>
        <translation>Зуб 24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 25</source>
        <translation>Зуб 25</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 26</source>
        <translation>Зуб 26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 27</source>
        <translation>Зуб 27</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 28</source>
        <translation>Зуб 28</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 31</source>
        <translation>Зуб 31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 32</source>
        <translation>Зуб 32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 33</source>
        <translation>Зуб 33</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 34</source>
        <translation>Зуб 34</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 35</source>
        <translation>Зуб 35</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 36</source>
        <translation>Зуб 36</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 37</source>
        <translation>Зуб 37</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 38</source>
        <translation>Зуб 38</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 41</source>
        <translation>Зуб 41</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 42</source>
        <translation>Зуб 42</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 43</source>
        <translation>Зуб 43</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 44</source>
        <translation>Зуб 44</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 45</source>
        <translation>Зуб 45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 46</source>
        <translation>Зуб 46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 47</source>
        <translation>Зуб 47</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth 48</source>
        <translation>Зуб 48</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Segment S1 (15-16)</source>
        <translation>Сегмент S1 (15-16)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S2 (13-14)</source>
        <translation>Сегмент S2 (13-14)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S3 (11-12)</source>
        <translation>Сегмент S3 (11-12)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S4 (21-22)</source>
        <translation>Сегмент S4 (21-22)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S5 (23-24)</source>
        <translation>Сегмент S5 (23-24)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S6 (25-26)</source>
        <translation>Сегмент S6 (25-26)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S6 (35-36)</source>
        <translation>Сегмент S6 (35-36)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S5 (33-34)</source>
        <translation>Сегмент S5 (33-34)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S4 (31-32)</source>
        <translation>Сегмент S4 (31-32)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S3 (41-42)</source>
        <translation>Сегмент S3 (41-42)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S2 (43-44)</source>
        <translation>Сегмент S2 (43-44)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment S1 (45-46)</source>
        <translation>Сегмент S1 (45-46)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 13-14-15</source>
        <translation>Сегмент 13-14-15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 23-24-25</source>
        <translation>Сегмент 23-24-25</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 33-34-35</source>
        <translation>Сегмент 33-34-35</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 43-44-45</source>
        <translation>Сегмент 43-44-45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16-26</source>
        <translation>16-26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>14-24</source>
        <translation>14-24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>34-44</source>
        <translation>34-44</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>36-46</source>
        <translation>36-46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lu (mandible)</source>
        <translation>Lu (нижняя челюсть)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lu (maxilla)</source>
        <translation>Lu (верхняя челюсть)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 15-16</source>
        <translation>Сегмент 15-16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 14-15</source>
        <translation>Сегмент 14-15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 13-14</source>
        <translation>Сегмент 13-14</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 12-13</source>
        <translation>Сегмент 12-13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 11-12</source>
        <translation>Сегмент 11-12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 21-11</source>
        <translation>Сегмент 21-11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 21-22</source>
        <translation>Сегмент 21-22</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 22-23</source>
        <translation>Сегмент 22-23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 23-24</source>
        <translation>Сегмент 23-24</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 24-25</source>
        <translation>Сегмент 24-25</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 25-26</source>
        <translation>Сегмент 25-26</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 45-46</source>
        <translation>Сегмент 45-46</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 44-45</source>
        <translation>Сегмент 44-45</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 43-44</source>
        <translation>Сегмент 43-44</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 42-43</source>
        <translation>Сегмент 42-43</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 41-42</source>
        <translation>Сегмент 41-42</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 41-31</source>
        <translation>Сегмент 41-31</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 31-32</source>
        <translation>Сегмент 31-32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 32-33</source>
        <translation>Сегмент 32-33</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 33-34</source>
        <translation>Сегмент 33-34</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 34-35</source>
        <translation>Сегмент 34-35</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment 35-36</source>
        <translation>Сегмент 35-36</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>current measurement</source>
        <translation>текущее измерение</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>Create juxtaposition</source>
        <translation>Создать сопоставление</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Чтобы начать анализ, выберите зуб на вкладке анализа.</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_juxtaposition.cpp" line="+17"/>
        <source>Save analyse PDF as</source>
        <translation>Сохранить PDF анализа как</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_pages.cpp" line="+159"/>
        <location line="+163"/>
        <source>Lower incisors sum</source>
        <translation>Сумма нижних резцов</translation>
    </message>
    <message>
        <location line="-153"/>
        <location line="+143"/>
        <location line="+125"/>
        <location line="+306"/>
        <source>Measured</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <location line="-573"/>
        <location line="+144"/>
        <location line="+124"/>
        <location line="+306"/>
        <source>Expected</source>
        <translation>Норма</translation>
    </message>
    <message>
        <location line="-573"/>
        <location line="+145"/>
        <location line="+123"/>
        <location line="+306"/>
        <location line="+66"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="-645"/>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Anterio ratio [%]</source>
        <translation>Переднее соотношение [%]</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>P-C</source>
        <translation>П-К</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I</source>
        <translation>Р</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C-P</source>
        <translation>К-П</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maxilla space</source>
        <translation>Место в/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible space</source>
        <translation>Место н/ч</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeth width</source>
        <translation>Ширина зубов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maxilla leeway</source>
        <translation>Резерв места в/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible leeway</source>
        <translation>Резерв места н/ч</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Наращивание (+) / сепарация (-)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Measured index [%]</source>
        <translation>Измеренный индекс [%]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Expected index [%]</source>
        <translation>Ожидаемый индекс [%]</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+109"/>
        <location line="+310"/>
        <source>Upper incisors sum</source>
        <translation>Сумма верхних резцов</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Excess (+)</source>
        <translation>Избыток (+)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lack (-)</source>
        <translation>Дефицит (-)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S3</source>
        <translation>S3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S4</source>
        <translation>S4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S5</source>
        <translation>S5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S6</source>
        <translation>S6</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maxilla discrepancy</source>
        <translation>Несоответствие в/ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible discrepancy</source>
        <translation>Несоответствие н/ч</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+181"/>
        <location line="+113"/>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <location line="-291"/>
        <source>Arch discrepancy</source>
        <translation>Несоответствие дуги</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Anterior width</source>
        <translation>Передняя ширина</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Posterior width</source>
        <translation>Задняя ширина</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Upper right segment</source>
        <translation>Верхний правый сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper anterior segment</source>
        <translation>Верхний передний сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper left segment</source>
        <translation>Верхний левый сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower right segment</source>
        <translation>Нижний правый сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower anterior segment</source>
        <translation>Нижний передний сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower left segment</source>
        <translation>Нижний левый сегмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right buccal occlusion</source>
        <translation>Правая щёчная окклюзия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overbite</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Centerline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left buccal occlusion</source>
        <translation>Левая щёчная окклюзия</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Segment (15-16)</source>
        <translation>Сегмент (15-16)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (14-15)</source>
        <translation>Сегмент (14-15)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (13-14)</source>
        <translation>Сегмент (13-14)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (12-13)</source>
        <translation>Сегмент (12-13)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (11-12)</source>
        <translation>Сегмент (11-12)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (21-11)</source>
        <translation>Сегмент (21-11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (21-22)</source>
        <translation>Сегмент (21-22)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (22-23)</source>
        <translation>Сегмент (22-23)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (23-24)</source>
        <translation>Сегмент (23-24)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (24-25)</source>
        <translation>Сегмент (24-25)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (25-26)</source>
        <translation>Сегмент (25-26)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (43-44)</source>
        <translation>Сегмент (43-44)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (44-45)</source>
        <translation>Сегмент (44-45)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (45-46)</source>
        <translation>Сегмент (45-46)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (32-33)</source>
        <translation>Сегмент (32-33)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (31-32)</source>
        <translation>Сегмент (31-32)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (41-31)</source>
        <translation>Сегмент (41-31)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (41-42)</source>
        <translation>Сегмент (41-42)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (42-43)</source>
        <translation>Сегмент (42-43)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (35-36)</source>
        <translation>Сегмент (35-36)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (34-35)</source>
        <translation>Сегмент (34-35)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment (33-34)</source>
        <translation>Сегмент (33-34)</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Partial index</source>
        <translation>Частичный индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entire index</source>
        <translation>Общий индекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exp. index</source>
        <translation>Ожид. индекс</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exp. mandible</source>
        <translation>Ожид. н/ч</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exp. maxilla</source>
        <translation>Ожид. в/ч</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[mm]</source>
        <translation>[мм]</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; по отношению к ширине зубов нижней челюсти на</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; по отношению к ширине зубов нижней челюсти на</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; по отношению к ширине зубов верхней челюсти на</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; по отношению к ширине зубов верхней челюсти на</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;верхней челюсти слишком мала&lt;/b&gt; по отношению к общей ширине зубов нижней челюсти на</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;верхней челюсти слишком велика&lt;/b&gt; по отношению к общей ширине зубов нижней челюсти на</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;нижней челюсти слишком мала&lt;/b&gt; по отношению к общей ширине зубов верхней челюсти на</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Сумма ширин зубов &lt;b&gt;нижней челюсти слишком велика&lt;/b&gt; по отношению к общей ширине зубов верхней челюсти на</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Partial analysis:</source>
        <translation>Частичный анализ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entire analysis:</source>
        <translation>Полный анализ:</translation>
    </message>
    <message>
        <location line="-738"/>
        <location line="+268"/>
        <location line="+313"/>
        <location line="+65"/>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+113"/>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+1"/>
        <source>New axis</source>
        <translation>Новая ось</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_pages.cpp" line="-645"/>
        <location line="+268"/>
        <location line="+313"/>
        <location line="+67"/>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+1"/>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+1"/>
        <source>Axis from grid</source>
        <translation>Ось по сетке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From analysis</source>
        <translation>По анализу</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_pages.cpp" line="-655"/>
        <location line="+8"/>
        <location line="+71"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+68"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+63"/>
        <location line="+48"/>
        <location line="+8"/>
        <location line="+302"/>
        <location line="+11"/>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+1"/>
        <source> [mm]</source>
        <translation> [мм]</translation>
    </message>
    <message>
        <location filename="../../components/analisystabwidget_symetry.cpp" line="+1"/>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle</source>
        <translation>угол</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AnalyseSemiProDialog</name>
    <message>
        <location filename="../../components/analysesemiprodialog.cpp" line="+14"/>
        <source>Analyse result</source>
        <translation>Результат анализа</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Semi automatic segmentation</source>
        <translation>Полуавтоматическая сегментация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual segmentation</source>
        <translation>Ручная сегментация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Автоматическая сегментация этой модели невозможна.
Попробуйте задать контуры зубов вручную.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose the mode of segmentation.</source>
        <translation>Выберите режим сегментации.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Зубы обрезаны.
 Перейдите в «Сегментацию зубов», чтобы добавить конусы.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeth semgentation is finished!</source>
        <translation>Сегментация зубов завершена!</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>Цвет сетки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>Верхняя зубная дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>Измерения верхней зубной дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>Нижняя зубная дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>Измерения нижней зубной дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>Активное измерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>Ось симметрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>Симметрия верхней челюсти слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>Симметрия верхней челюсти справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>Симметрия нижней челюсти слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>Симметрия нижней челюсти справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>Активная горизонтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>Активная сагиттальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>Активная фронтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>Точки контура зуба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>Незавершённые контуры зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>Контуры зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>Ось зуба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>Верхняя зубная дуга 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>Нижняя зубная дуга 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>Точки дуги 3D 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>Точки дуги 3D 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>Жёлтая брекет-дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>Синяя брекет-дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>Красная брекет-дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>Десна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>Аттачмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>Точка давления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>Прочие элементы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>Первая дополнительная метка снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>Вторая дополнительная метка снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>Третья дополнительная метка снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>Четвёртая дополнительная метка снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>Пятая дополнительная метка снимка</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>Пути</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>Снимки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> ОК </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> Отмена </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> По умолчанию </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>Из операционной системы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Максимальный размер добавляемых снимков (в пикселях)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>Не обрезать снимки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>Не применять к рентгенограммам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>Формат описания зуба:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Межглазное расстояние в стереорежиме (в мм)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>Максимальное значение красного цвета в стереорежиме</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Максимальное значение голубого цвета в стереорежиме</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Начальный поворот сагиттальных видов (в градусах)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>Шаг смещения в режиме позиционирования</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>Разрешить запуск только одной копии программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>Показывать линейку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>Показывать систему координат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>Экспортировать измерения и анализ в файл XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Всегда экспортировать статистику окклюзии в файл XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>Показывать плоскости после окончания измерений</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Создавать сегменты индекса PAR из измерений зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>Показывать модели с бликами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>Открывать свой вид при запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>Разрешить изменение своего вида</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>Разрешить изменение вкладок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>Показывать сведения о новой версии при запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>Высота резцов</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>Шаг поворота (в градусах)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>Шаг перемещения (в мм)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>Коэффициент перемещения мягких тканей</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>Всегда открывать модели из следующей папки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  Выбрать  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>Использовать адрес обновлений</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>Размер плоскости</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>Сетка в плоскости XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>Сетка в плоскости YZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>Сетка в плоскости ZX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>Показывать сетку при запуске</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>Использовать эту метку</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>Чтобы применить настройки, перезапустите программу</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>Не удалось сохранить настройки в файл %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>Выберите значок для метки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ArchesTabWidget</name>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <location filename="../../components/archestabwidget.cpp" line="+124"/>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show arches in global scope</source>
        <translation>Показать дуги в общей системе координат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy measurement</source>
        <translation>Копировать измерение</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Arch type</source>
        <translation>Тип дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock manual changes</source>
        <translation>Запретить ручные изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipping</source>
        <translation>Отсечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>begin</source>
        <translation>начало</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>end</source>
        <translation>конец</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Arch length</source>
        <translation>Длина дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From measurements</source>
        <translation>По измерениям</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width 3-3</source>
        <translation>Ширина 3-3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width 6-6</source>
        <translation>Ширина 6-6</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bolton measurements</source>
        <translation>Измерения по Болтону</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Bolton measurement</source>
        <translation>Показать измерение по Болтону</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle point offset</source>
        <translation>Смещение средней точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display numbers</source>
        <translation>Показывать номера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display measurements</source>
        <translation>Показывать измерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display nothing</source>
        <translation>Ничего не показывать</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>(UNDEFINED)</source>
        <translation>(НЕ ЗАДАНО)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ArticulatorAnimationWidget</name>
    <message>
        <location filename="../../components/articulatoranimationwidget.cpp" line="+42"/>
        <source>Virtual articulator animation</source>
        <translation>Анимация виртуального артикулятора</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rotation around condyles</source>
        <translation>Поворот вокруг мыщелков</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rotation around right condyle</source>
        <translation>Поворот вокруг правого мыщелка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation around left condyle</source>
        <translation>Поворот вокруг левого мыщелка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Articulator examine</source>
        <translation>Исследование на артикуляторе</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ping - pong</source>
        <translation>Туда и обратно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loop</source>
        <translation>По кругу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculate oclusion</source>
        <translation>Рассчитать окклюзию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum value</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AttachmentSelectionDialog</name>
    <message>
        <location filename="../../components/attachmentselectiondialog.cpp" line="+58"/>
        <source>Editing attachment</source>
        <translation>Редактирование аттачмента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attachment selection</source>
        <translation>Выбор аттачмента</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recessed</source>
        <translation>Углублённый</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Другой</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pick type</source>
        <translation>Выберите тип</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Pick shape</source>
        <translation>Выберите форму</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pick size</source>
        <translation>Выберите размер</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Buccal</source>
        <translation>Вестибулярный</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lingual</source>
        <translation>Язычный</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Allow free movement</source>
        <translation>Разрешить свободное перемещение</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::BracketPositionHelper</name>
    <message>
        <location filename="../../components/tabwidgets/bracketpositionhelper.cpp" line="+13"/>
        <source>Bracket position</source>
        <translation>Положение брекета</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Move step [mm]</source>
        <translation>Шаг перемещения [мм]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rotate step [angles]</source>
        <translation>Шаг поворота [градусы]</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::BracketsTabWidget</name>
    <message>
        <source>These teeth got no bracket:</source>
        <translation>Эти зубы не получили брекет:</translation>
    </message>
    <message>
        <source>To measure them, open "General settings" on this tab, press "Measure teeth" and pick 3 points on each incisor and canine and 4 on each premolar and molar; measure the teeth&apos;s widths on the Analysis tab.</source>
        <translation>Чтобы измерить их, откройте «Общие настройки» на этой вкладке, нажмите «Измерить зубы» и укажите по 3 точки на каждом резце и клыке и по 4 на каждом премоляре и моляре; ширины зубов измерьте на вкладке «Анализ».</translation>
    </message>
    <message>
        <location filename="../../components/tabwidgets/bracketstabwidget.cpp" line="-377"/>
        <location line="+113"/>
        <source>Select library</source>
        <translation>Выберите библиотеку</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>current bracket</source>
        <translation>текущий брекет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance to edge</source>
        <translation>Расстояние до края</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use bracket</source>
        <translation>Использовать брекет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bracket:</source>
        <translation>Брекет:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torque:</source>
        <translation>Торк:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ang. correction:</source>
        <translation>Коррекция ангуляции:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected set to apply: </source>
        <translation>Выбранный набор для применения: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance to previous: </source>
        <translation>Расстояние до предыдущего: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Axis</source>
        <translation>Синяя ось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow Axis</source>
        <translation>Жёлтая ось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red Axis</source>
        <translation>Красная ось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show brackets on wire</source>
        <translation>Показать брекеты на дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check collisions between teeth</source>
        <translation>Проверить контакты зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrangement of teeth on wire</source>
        <translation>Расстановка зубов по дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply selected set</source>
        <translation>Применить выбранный набор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Generate XML</source>
        <translation>Создать XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure teeth</source>
        <translation>Измерить зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brackets settings</source>
        <translation>Настройки брекетов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply brackets for all teeth</source>
        <translation>Установить брекеты на все зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset bracket</source>
        <translation>Сбросить брекет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto rotate model</source>
        <translation>Автоповорот модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy position from another model</source>
        <translation>Копировать из другой модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog no:</source>
        <translation>Номер по каталогу:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+198"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location line="-197"/>
        <location line="+198"/>
        <source>On refine</source>
        <translation>Уточнение вкл.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Used bracket list</source>
        <translation>Использованные брекеты</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+187"/>
        <source>Off refine</source>
        <translation>Уточнение выкл.</translation>
    </message>
    <message>
        <location line="-185"/>
        <location line="+184"/>
        <source>Unaccept</source>
        <translation>Отменить принятие</translation>
    </message>
    <message>
        <location line="-133"/>
        <source> (right)</source>
        <translation> (справа)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> (left)</source>
        <translation> (слева)</translation>
    </message>
    <message>
        <location line="+256"/>
        <location line="+11"/>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Библиотеки брекетов не установлены. По этой причине IPA работать не будет.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>У зубов нет измерений. По этой причине IPA работать не будет.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Select brackets set to:</source>
        <translation>Выбрать набор брекетов для:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace bracket on:</source>
        <translation>Заменить брекет на:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present</source>
        <translation>Имеющиеся</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>One jaw</source>
        <translation>Одна челюсть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All teeth</source>
        <translation>Все зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bracket position: </source>
        <translation>Положение брекета: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+440"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-294"/>
        <source>Save brackets XML as</source>
        <translation>Сохранить XML брекетов как</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Нельзя установить брекеты на дуги: для этих дуг нет разрешения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на верхнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на нижнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not put brackets on wire</source>
        <translation>Нельзя установить брекеты на дугу</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Checking collisions between teeth</source>
        <translation>Проверка столкновений между зубами</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Bracket used in this case:</source>
        <translation>Брекет, использованный в этом случае:</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Copy from:</source>
        <translation>Копировать из:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::CephalometryLiveTable</name>
    <message>
        <location filename="../../components/cephalometrylivetable.cpp" line="+71"/>
        <source>Cephalometry results</source>
        <translation>Результаты цефалометрии</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sign</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expected</source>
        <translation>Норма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Diagnosis</source>
        <translation>Диагноз</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::CephalometryTabWidget</name>
    <message>
        <location filename="../../components/cephalometrytabwidget.cpp" line="+347"/>
        <source>Add new cephalometry</source>
        <translation>Добавить новую цефалометрию</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+450"/>
        <source>Edit cephalometry</source>
        <translation>Изменить цефалометрию</translation>
    </message>
    <message>
        <location line="-449"/>
        <source>Draw soft tissue</source>
        <translation>Нарисовать мягкие ткани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase soft tissue</source>
        <translation>Стереть мягкие ткани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show points</source>
        <translation>Показать точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show lines</source>
        <translation>Показать линии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show soft tisue</source>
        <translation>Показать мягкие ткани</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare values</source>
        <translation>Сравнить значения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add help line</source>
        <translation>Добавить вспомогательную линию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show cephalometry point name</source>
        <translation>Показывать названия цефалометрических точек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show help picture</source>
        <translation>Показать вспомогательный рисунок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustments:</source>
        <translation>Коррекция:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gamma:</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset adjustments</source>
        <translation>Сбросить коррекцию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev point</source>
        <translation>Пред. точка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next point</source>
        <translation>След. точка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start from the beginning</source>
        <translation>Начать сначала</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../components/cephalometrytabwidget_results.cpp" line="+153"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare to:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare with:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move along line</source>
        <translation>Сдвиг вдоль линии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base</source>
        <translation>Основное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry wizard</source>
        <translation>Мастер цефалометрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare cephalometries</source>
        <translation>Сравнение цефалометрий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surgery</source>
        <translation>Хирургия</translation>
    </message>
    <message>
        <location line="+291"/>
        <source>Pick picture</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../components/cephalometrytabwidget_results.cpp" line="+121"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+31"/>
        <location filename="../../components/cephalometrytabwidget_results.cpp" line="-98"/>
        <location line="+14"/>
        <location filename="../../components/cephalometrytabwidget_tools.cpp" line="+154"/>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Цефалометрию нельзя выполнить без заданного цефалометрического снимка.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+222"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Выполнить калибровку снимка? Без калибровки линейные результаты анализа будут недоступны</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Перезаписать цефалометрию, уже выполненную на этом снимке?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File error</source>
        <translation>Ошибка файла</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Can not load cephalometry file</source>
        <translation>Не удаётся загрузить файл цефалометрии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Не удаётся загрузить цефалометрию: неверный XML-файл</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Creating cephalometry</source>
        <translation>Создание цефалометрии</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>The calibrated picture can not be kept</source>
        <translation>Откалиброванный снимок не удаётся сохранить</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrytabwidget_results.cpp" line="-37"/>
        <source>Do you want to add results picture?</source>
        <translation>Добавить снимок с результатами?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter picture name:</source>
        <translation>Введите название снимка:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cephalometry picture is undefined</source>
        <translation>Цефалометрический снимок не задан</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../components/cephalometrytabwidget_tools.cpp" line="+0"/>
        <source>Can not finish. All points is not clicked</source>
        <translation>Завершить нельзя: отмечены не все точки</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Curent</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To compare</source>
        <translation>Для сравнения</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose first calibration point</source>
        <translation>Выберите первую точку калибровки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose second calibration point</source>
        <translation>Выберите вторую точку калибровки</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrytabwidget_tools.cpp" line="-51"/>
        <source>Change line name</source>
        <translation>Изменить название линии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Save result</source>
        <translation>Сохранить результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Patient&apos;s name</source>
        <translation>ФИО пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите ФИО пациента</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Model file</source>
        <translation>Файл модели</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open result file</source>
        <translation>Открыть файл результата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to open the result file?</source>
        <translation>Открыть файл результата?</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angles</source>
        <translation>градусы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::CephalometryWizard</name>
    <message>
        <location filename="../../components/cephalometrywizard.cpp" line="+54"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Save cephalometry XML as</source>
        <translation>Сохранить XML цефалометрии как</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>Save cephalometry</source>
        <translation>Сохранить цефалометрию</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The cephalometry definition is not saved. Discard it?</source>
        <translation>Описание цефалометрии не сохранено. Отказаться от него?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can not write the file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrywizard_functions.cpp" line="+31"/>
        <source>Choose type function</source>
        <translation>Выберите тип функции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance point-point</source>
        <translation>Расстояние точка-точка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance point-line</source>
        <translation>Расстояние точка-линия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance line-line</source>
        <translation>Расстояние линия-линия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle with 3 points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle with 2 lines</source>
        <translation>Угол между 2 линиями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance point-point on plane</source>
        <translation>Расстояние точка-точка на плоскости</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proportion</source>
        <translation>Пропорция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Расстояние точка-точка на плоскости со знаком, с опорной точкой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signed angle with 3 points</source>
        <translation>Угол по 3 точкам со знаком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signed distance point to line</source>
        <translation>Расстояние от точки до линии со знаком</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Difference in the length of the sections</source>
        <translation>Разница длин отрезков</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Function name</source>
        <translation>Название функции</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../components/cephalometrywizard_points.cpp" line="+74"/>
        <source>Symbol</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose first arg</source>
        <translation>Выберите первый аргумент</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose second arg</source>
        <translation>Выберите второй аргумент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose third arg</source>
        <translation>Выберите третий аргумент</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose fourth arg</source>
        <translation>Выберите четвёртый аргумент</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Standart value</source>
        <translation>Норма</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Standart deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right angle direction</source>
        <translation>Направление прямого угла</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+118"/>
        <location line="+231"/>
        <source>Add function</source>
        <translation>Добавить функцию</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Save function</source>
        <translation>Сохранить функцию</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Remove selected function</source>
        <translation>Удалить выбранную функцию</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Choose point</source>
        <translation>Выберите точку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose line</source>
        <translation>Выберите линию</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save function as new</source>
        <translation>Сохранить функцию как новую</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adding function error</source>
        <translation>Ошибка добавления функции</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Function name is empty</source>
        <translation>Название функции не задано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function symbol is empty</source>
        <translation>Обозначение функции не задано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Function name is already exists</source>
        <translation>Функция с таким названием уже есть</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Function symbol is already exists</source>
        <translation>Функция с таким обозначением уже есть</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Отклонение функции задано неверно: нужно число, отличное от 0</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Function arguments can not be the same</source>
        <translation>Аргументы функции не могут совпадать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Function arguments is not choose</source>
        <translation>Аргументы функции не выбраны</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Function type is not choose</source>
        <translation>Тип функции не выбран</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrywizard_lines.cpp" line="+37"/>
        <source>Line name:</source>
        <translation>Название линии:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbol:</source>
        <translation>Обозначение:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../components/cephalometrywizard_points.cpp" line="+4"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Perpendicular to first point</source>
        <translation>Перпендикуляр к первой точке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not end line on first point</source>
        <translation>Не заканчивать линию на первой точке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perpendicular to second point</source>
        <translation>Перпендикуляр ко второй точке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not end line on second point</source>
        <translation>Не заканчивать линию на второй точке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parallel to X</source>
        <translation>Параллельно X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parallel to Y</source>
        <translation>Параллельно Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide this line</source>
        <translation>Скрыть эту линию</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+112"/>
        <location line="+106"/>
        <source>Add line</source>
        <translation>Добавить линию</translation>
    </message>
    <message>
        <location line="-216"/>
        <source>Save line</source>
        <translation>Сохранить линию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove selected line</source>
        <translation>Удалить выбранную линию</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose first point</source>
        <translation>Выберите первую точку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose second point</source>
        <translation>Выберите вторую точку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Adding line error</source>
        <translation>Ошибка добавления линии</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please select line points</source>
        <translation>Выберите точки линии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected line points must be different</source>
        <translation>Точки линии должны быть разными</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line name is empty</source>
        <translation>Название линии не задано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line symbol is empty</source>
        <translation>Обозначение линии не задано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line name already exists</source>
        <translation>Линия с таким названием уже есть</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line symbol already exists</source>
        <translation>Линия с таким обозначением уже есть</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line contains this points already exists : </source>
        <translation>Линия с этими точками уже есть: </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Save line as new</source>
        <translation>Сохранить линию как новую</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrywizard_pictures.cpp" line="+36"/>
        <source>Default right</source>
        <translation>По умолчанию, справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default left</source>
        <translation>По умолчанию, слева</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default rus</source>
        <translation>По умолчанию (рус.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Show all points</source>
        <translation>Показать все точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+181"/>
        <source>Add help picture</source>
        <translation>Добавить вспомогательный рисунок</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>List of points:</source>
        <translation>Список точек:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Prev point</source>
        <translation>Пред. точка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next point</source>
        <translation>След. точка</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>Image files (*.jpg)</source>
        <translation>Файлы изображений (*.jpg)</translation>
    </message>
    <message>
        <location filename="../../components/cephalometrywizard_points.cpp" line="-6"/>
        <source>Point name</source>
        <translation>Название точки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Project point on line</source>
        <translation>Проекция точки на линию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid point</source>
        <translation>Средняя точка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross line</source>
        <translation>Пересечение линий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate point</source>
        <translation>Поворот точки</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hide this point</source>
        <translation>Скрыть эту точку</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+216"/>
        <location line="+121"/>
        <location line="+28"/>
        <location line="+24"/>
        <source>Add point</source>
        <translation>Добавить точку</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>Save point</source>
        <translation>Сохранить точку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove selected point</source>
        <translation>Удалить выбранную точку</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+6"/>
        <location line="+1"/>
        <source>Chose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+11"/>
        <location line="+1"/>
        <source>Chose line to throw</source>
        <translation>Выберите линию проекции</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chose point to rotate</source>
        <translation>Выберите поворачиваемую точку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chose center point</source>
        <translation>Выберите центральную точку</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Adding point error</source>
        <translation>Ошибка добавления точки</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Point name is empty</source>
        <translation>Название точки не задано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point symbol is empty</source>
        <translation>Обозначение точки не задано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point name already exists</source>
        <translation>Точка с таким названием уже есть</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point symbol already exists</source>
        <translation>Точка с таким обозначением уже есть</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose rotate center point</source>
        <translation>Выберите центр поворота</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose point to rotate</source>
        <translation>Выберите поворачиваемую точку</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose line to throw</source>
        <translation>Выберите линию проекции</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose point to throw</source>
        <translation>Выберите проецируемую точку</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose first point to midpoint</source>
        <translation>Выберите первую точку для середины</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose second point to midpoint</source>
        <translation>Выберите вторую точку для середины</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose first cross line</source>
        <translation>Выберите первую пересекающуюся линию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose second cross line</source>
        <translation>Выберите вторую пересекающуюся линию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines can not be the same</source>
        <translation>Линии не могут совпадать</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Save point as new</source>
        <translation>Сохранить точку как новую</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removing point error</source>
        <translation>Ошибка удаления точки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Point is use in function!</source>
        <translation>Точка используется в функции!</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>Выберите модели для наложения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>Первая модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>Вторая модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ContourTabWidget</name>
    <message>
        <location filename="../../components/contourtabwidget.cpp" line="+53"/>
        <source>Step 0: Choose segmentation method</source>
        <translation>Шаг 0: выберите способ сегментации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Шаг 1: отметьте точки на верхних зубах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Шаг 2: отметьте точки на нижних зубах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Шаг 3: проверьте контуры верхних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Шаг 4: проверьте контуры нижних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Шаг 5: проверьте конусы верхних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Шаг 6: проверьте конусы нижних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step 7: Finalize</source>
        <translation>Шаг 7: завершение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> - Select points on upper teeth</source>
        <translation> - отметьте точки на верхних зубах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Select points on lower teeth</source>
        <translation> - отметьте точки на нижних зубах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Check contours on upper teeth</source>
        <translation> - проверьте контуры верхних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Check contours on lower teeth</source>
        <translation> - проверьте контуры нижних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Check cones on upper teeth</source>
        <translation> - проверьте конусы верхних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Check cones on lower teeth</source>
        <translation> - проверьте конусы нижних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Finalize</source>
        <translation> - завершение</translation>
    </message>
    <message>
        <location line="+485"/>
        <location line="+163"/>
        <source>Disable attachments</source>
        <translation>Отключить аттачменты</translation>
    </message>
    <message>
        <location line="-159"/>
        <location line="+160"/>
        <source>Disable points of pressure</source>
        <translation>Отключить точки давления</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+157"/>
        <source>Disable other elements</source>
        <translation>Отключить прочие элементы</translation>
    </message>
    <message>
        <location line="-153"/>
        <location line="+154"/>
        <source>Detect collisions</source>
        <translation>Обнаружить столкновения</translation>
    </message>
    <message>
        <location line="-99"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+194"/>
        <source>Selected : NONE</source>
        <translation>Выбрано: НЕТ</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+0"/>
        <source>Selected : </source>
        <translation>Выбрано: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show 3D arch</source>
        <translation>Показать 3D-дугу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show 3D arch in global scope</source>
        <translation>Показать 3D-дугу в общей системе координат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulate soft tissue movement</source>
        <translation>Моделировать перемещение мягких тканей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show stripping for all teeth</source>
        <translation>Показать сепарацию для всех зубов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tooth </source>
        <translation>Зуб </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>current tooth </source>
        <translation>текущий зуб </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Defining teeth contours</source>
        <translation>Задание контуров зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change teeth contours</source>
        <translation>Изменение контуров зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Create contour</source>
        <translation>Создать контур</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Accept all contours</source>
        <translation>Принять все контуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove contour</source>
        <translation>Удалить контур</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neighbor`s points to move</source>
        <translation>Сдвигаемые соседние точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clip teeth</source>
        <translation>Обрезать зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add cones</source>
        <translation>Добавить конусы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cone size</source>
        <translation>Размер конуса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cone rotation</source>
        <translation>Поворот конуса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Layout 1</source>
        <translation>Расстановка 1</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Layout 2</source>
        <translation>Расстановка 2</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Add intermediate position</source>
        <translation>Добавить промежуточное положение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+119"/>
        <source>Setup</source>
        <translation>Сетап</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Create layout from brackets on wire</source>
        <translation>Создать расстановку по брекетам на дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate tooth position from</source>
        <translation>Рассчитать положение зуба по</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>measurements</source>
        <translation>измерениям</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long axis</source>
        <translation>длинной оси</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create layout from 3D arch</source>
        <translation>Создать расстановку по 3D-дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create layout from arch</source>
        <translation>Создать расстановку по дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculate teeth distances</source>
        <translation>Рассчитать расстояния между зубами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min deviation</source>
        <translation>Мин. отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max deviation</source>
        <translation>Макс. отклонение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aligner</source>
        <translation>Элайнер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max move per step</source>
        <translation>Макс. перемещение за этап</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max rotation per step</source>
        <translation>Макс. поворот за этап</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+73"/>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+1"/>
        <source>Only upper jaw</source>
        <translation>Только верхняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+1"/>
        <source>Only lower jaw</source>
        <translation>Только нижняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select tooth:</source>
        <translation>Выберите зуб:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile simulation</source>
        <translation>Моделирование улыбки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit picture</source>
        <translation>Изменить снимок</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+36"/>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Move left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilt picture</source>
        <translation>Наклонить снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture rotation</source>
        <translation>Поворот снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picture transparency</source>
        <translation>Прозрачность снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload setup</source>
        <translation>Выгрузить сетап</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload model to server</source>
        <translation>Выгрузить модель на сервер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show arches</source>
        <translation>Показать дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show brackets on wires</source>
        <translation>Показать брекеты на дугах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide gingivae</source>
        <translation>Скрыть десну</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only selected tooth</source>
        <translation>Показать только выбранный зуб</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tooth contours</source>
        <translation>Показать контуры зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically update occlusion</source>
        <translation>Автоматически обновлять окклюзию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusal plane</source>
        <translation>Показать окклюзионную плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use second pivot point</source>
        <translation>Использовать вторую точку вращения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restrict movement to bone</source>
        <translation>Ограничить перемещение костью</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Rename layout</source>
        <translation>Переименовать расстановку</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Remove layout</source>
        <translation>Удалить расстановку</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../../components/contourtabwidget_setup.cpp" line="+111"/>
        <source>Copy layout</source>
        <translation>Копировать расстановку</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Teeth Segmentation</source>
        <translation>Сегментация зубов</translation>
    </message>
    <message>
        <location filename="../../components/contourtabwidget_setup.cpp" line="-117"/>
        <source>Only upper jaw : </source>
        <translation>Только верхняя челюсть: </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source> steps</source>
        <translation> этапов</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Only lower jaw : </source>
        <translation>Только нижняя челюсть: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both : </source>
        <translation>Обе: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+105"/>
        <location line="+31"/>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change layout name</source>
        <translation>Изменить название расстановки</translation>
    </message>
    <message>
        <location line="+270"/>
        <source>Initial upper position</source>
        <translation>Исходное положение верхних зубов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial lower position</source>
        <translation>Исходное положение нижних зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper Aligner position - </source>
        <translation>Положение верхнего элайнера - </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lower Aligner position - </source>
        <translation>Положение нижнего элайнера - </translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на нижнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Нельзя установить брекеты на верхнюю дугу: для этой дуги нет разрешения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Нельзя установить брекеты на дуги: для этих дуг нет разрешения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not put brackets on wire</source>
        <translation>Нельзя установить брекеты на дугу</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Attachment import</source>
        <translation>Импорт аттачмента</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>Выберите зуб, к которому относится аттачмент</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open model file</source>
        <translation>Открыть файл модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model files (*.stl)</source>
        <translation>Файлы моделей (*.stl)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../components/contourtabwidget_steps.cpp" line="+191"/>
        <location line="+211"/>
        <location line="+131"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No objects found</source>
        <translation>Объекты не найдены</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Щелчок правой кнопкой ставит точку. Чтобы сдвинуть точку, нажмите на ней левую кнопку и тащите.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Масштаб меняется колёсиком мыши</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reset points</source>
        <translation>Сбросить точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../components/contourtabwidget_steps.cpp" line="-393"/>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем добавьте конусы.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+82"/>
        <source>Teeth segmentation failed!</source>
        <translation>Сегментация зубов не удалась!</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>No contours</source>
        <translation>Нет контуров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please define at least one contour</source>
        <translation>Задайте хотя бы один контур</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+42"/>
        <location line="+126"/>
        <location line="+19"/>
        <location line="+8"/>
        <location line="+5"/>
        <location line="+27"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-226"/>
        <source>The picked points enclose no area. Please pick them round the crown on: </source>
        <translation>Отмеченные точки не охватывают площади. Отметьте их вокруг коронки на: </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please check contours on: </source>
        <translation>Проверьте контуры на: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check cones on: </source>
        <translation>Проверьте конусы на: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calculating setup distances</source>
        <translation>Расчёт расстояний сетапа</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Please pick more points.
Contour creation failed! </source>
        <translation>Отметьте больше точек.
Контур создать не удалось! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All contours are accepted!</source>
        <translation>Все контуры приняты!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>All contours are ready!</source>
        <translation>Все контуры готовы!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create at least 1 contour</source>
        <translation>Создайте хотя бы 1 контур</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>После принятия имеющихся контуров задать другие контуры будет нельзя!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Найти контуры на этой модели невозможно.
Попробуйте ручной режим.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Finding contours is ready!</source>
        <translation>Контуры найдены!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Teeth segmentation is ready!</source>
        <translation>Сегментация зубов готова!</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Чтобы начать задание контуров, выберите зуб на вкладке контуров.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Чтобы изменить ось зуба, выберите зуб на вкладке контуров.
Затем обрежьте зубы.</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::DrillGuideDialog</name>
    <message>
        <location filename="../../components/drillguidedialog.cpp" line="+20"/>
        <source>Drill Guide</source>
        <translation>Направляющий шаблон</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>I have created panoramic curve</source>
        <translation>Я построил панорамную кривую</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient name</source>
        <translation>ФИО пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient info</source>
        <translation>Сведения о пациенте</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maxilla implants</source>
        <translation>Имплантаты верхней челюсти</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>Экспорт цефалометрии</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::FTPManagementDialog</name>
    <message>
        <location filename="../../components/ftp_management_dialog.cpp" line="+42"/>
        <source>FTP Management</source>
        <translation>Управление FTP</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>FTP Tools</source>
        <translation>Инструменты FTP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Client ID</source>
        <translation>Идентификатор клиента</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh main directory</source>
        <translation>Обновить главный каталог</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Downloading model</source>
        <translation>Загрузка модели</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create directory</source>
        <translation>Создать каталог</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block model file</source>
        <translation>Заблокировать файл модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block and download model file</source>
        <translation>Заблокировать и скачать файл модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unblock selected model file</source>
        <translation>Разблокировать выбранный файл модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete this file</source>
        <translation>Удалить этот файл</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Directory creation</source>
        <translation>Создание каталога</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Directory name: </source>
        <translation>Имя каталога: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save file as</source>
        <translation>Сохранить файл как</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Open model</source>
        <translation>Открыть модель</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to open downloaded model?</source>
        <translation>Открыть скачанную модель?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::FindBestOcclustionWidget</name>
    <message>
        <location filename="../../components/findbestocclustionwidget.cpp" line="+39"/>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Find best occlusion tool</source>
        <translation>Поиск наилучшей окклюзии</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find best occlusion for object</source>
        <translation>Найти наилучшую окклюзию для объекта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>X-axis translation</source>
        <translation>Смещение по оси X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y-axis translation</source>
        <translation>Смещение по оси Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z-axis translation</source>
        <translation>Смещение по оси Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use translation for calculations</source>
        <translation>Учитывать смещение в расчёте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step size (mm)</source>
        <translation>Шаг (мм)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-axis rotation</source>
        <translation>Поворот вокруг оси X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y-axis rotation</source>
        <translation>Поворот вокруг оси Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z-axis rotation</source>
        <translation>Поворот вокруг оси Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use rotation for calculations</source>
        <translation>Учитывать поворот в расчёте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step size (degrees)</source>
        <translation>Шаг (градусы)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Required calculation steps: %1 </source>
        <translation>Нужно шагов расчёта: %1 </translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Pick note</source>
        <translation>Выбрать заметку</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Pick picture</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>Задать минимальное расстояние между зубами</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>Задать дистальную сепарацию зуба (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>Сепарация:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Задать мезиальную сепарацию зуба (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+434"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Поворот %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Сдвиг %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Along the tooth&apos;s own axes %4: %1, %5: %2, %6: %3</source>
        <translation>Вдоль собственных осей зуба %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Протрузия виртуального артикулятора: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Поворот виртуального артикулятора вокруг мыщелков: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Поворот виртуального артикулятора вокруг правого мыщелка: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Поворот виртуального артикулятора вокруг левого мыщелка: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Щёлкните правой кнопкой мыши по модели, чтобы выбрать точку для наложения</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>Выбрано точек: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку для операции</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку глобальной системы координат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку правого мыщелка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку левого мыщелка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать объект для разделения</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку измерения</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку макроизмерения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать направляющую точку</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку плоскости</translation>
    </message>
    <message>
        <source>Click a tooth&apos;s field of the bracket chart to choose the tooth to measure</source>
        <translation>Щёлкните поле зуба на схеме брекетов, чтобы выбрать зуб для измерения</translation>
    </message>
    <message>
        <source>Right mouse click to pick tooth points on %1: %2 of %3 picked</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точки зуба %1: выбрано %2 из %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку симметрии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Нельзя одновременно выбрать больше одной точки с одной стороны от оси «y»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы добавить область заметки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точки хирургического шаблона</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>Обнаружено столкновение</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>Щёлкните правой кнопкой мыши, чтобы выбрать точку контура</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Щёлкните правой кнопкой мыши по точке контура, чтобы добавить новую точку</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Щёлкните правой кнопкой мыши по точке контура, чтобы удалить её</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>Как добавить новую модель?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>Добавить только 3D-модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>Объединить с другой моделью</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::LockStudyDialog</name>
    <message>
        <location filename="../../components/lockstudydialog.cpp" line="+16"/>
        <source>Lock study information</source>
        <translation>Блокировка сведений исследования</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Locked by password</source>
        <translation>Заблокировано паролем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current session lock</source>
        <translation>Блокировка на текущий сеанс</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MacroProgramItemDialog</name>
    <message>
        <location filename="../../components/macroprogramitemdialog.cpp" line="+15"/>
        <source>Macro program measurement</source>
        <translation>Измерение макропрограммы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Macro measurement name</source>
        <translation>Название макроизмерения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Macro measurement</source>
        <translation>Макроизмерение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point to point measurement</source>
        <translation>Измерение от точки до точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet measurement</source>
        <translation>Измерение сагиттальной щели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overbite measurement</source>
        <translation>Измерение глубины резцового перекрытия</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MeasurementsTabWidget</name>
    <message>
        <location filename="../../components/measurementstabwidget.cpp" line="+202"/>
        <location line="+76"/>
        <location line="+6"/>
        <location line="+9"/>
        <location line="+459"/>
        <source>Change name</source>
        <translation>Изменить название</translation>
    </message>
    <message>
        <location line="-550"/>
        <location line="+550"/>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <location line="-492"/>
        <source>Horizontal plane</source>
        <translation>Горизонтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>Сагиттальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>Фронтальная плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Section by current plane</source>
        <translation>Сечение текущей плоскостью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverse section</source>
        <translation>Обратное сечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset section</source>
        <translation>Сбросить сечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add grid planes</source>
        <translation>Добавить плоскости сетки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show brackets</source>
        <translation>Показать брекеты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurement</source>
        <translation>Измерение от точки до точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment measurement</source>
        <translation>Измерение отрезка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to plane measurement</source>
        <translation>Измерение от точки до плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Angle measurement</source>
        <translation>Измерение угла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurement</source>
        <translation>Измерение между плоскостями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overbite</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference point measurement</source>
        <translation>Измерение опорной точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segment area measurement</source>
        <translation>Измерение площади сегмента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add guide</source>
        <translation>Добавить направляющую</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove measurement</source>
        <translation>Удалить измерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable adding new points</source>
        <translation>Разрешить добавление новых точек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable adding new points</source>
        <translation>Запретить добавление новых точек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show section</source>
        <translation>Показать сечение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all visible measurements</source>
        <translation>Удалить все видимые измерения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove plane</source>
        <translation>Удалить плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all visible planes</source>
        <translation>Удалить все видимые плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change guide name</source>
        <translation>Изменить название направляющей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove guide</source>
        <translation>Удалить направляющую</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all visible guides</source>
        <translation>Удалить все видимые направляющие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add macro</source>
        <translation>Добавить макрос</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+440"/>
        <source>Import macro</source>
        <translation>Импортировать макрос</translation>
    </message>
    <message>
        <location line="-439"/>
        <source>Add macro measurement</source>
        <translation>Добавить макроизмерение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+446"/>
        <source>Export macro</source>
        <translation>Экспортировать макрос</translation>
    </message>
    <message>
        <location line="-445"/>
        <source>Do macro measurement</source>
        <translation>Выполнить макроизмерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change name and type</source>
        <translation>Изменить название и тип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update macro measurement position</source>
        <translation>Обновить положение макроизмерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear macro measurement points</source>
        <translation>Очистить точки макроизмерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove macro measurement</source>
        <translation>Удалить макроизмерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements and planes</source>
        <translation>Измерения и плоскости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guides</source>
        <translation>Направляющие</translation>
    </message>
    <message>
        <location line="+419"/>
        <source>Add new macro</source>
        <translation>Добавить новый макрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Macro name:</source>
        <translation>Название макроса:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Macro program</source>
        <translation>Макропрограмма</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>Удалить выбранную</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Эта операция удалит все заметки и снимки. Продолжить?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+20"/>
        <source>Model information</source>
        <translation>Сведения о модели</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>Счётчик изменений</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>Цифровая подпись</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>Контрольная сумма не найдена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>Сведения о контрольной сумме</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>Модель оригинальная</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>Модель была изменена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MotionTabWidget</name>
    <message>
        <location filename="../../components/motiontabwidget.cpp" line="+169"/>
        <source>Select library</source>
        <translation>Выберите библиотеку</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>current motion</source>
        <translation>текущий аппарат Motion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth %1</source>
        <translation>Зуб %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply selected set</source>
        <translation>Применить выбранный набор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion settings</source>
        <translation>Настройки Motion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply motion</source>
        <translation>Применить Motion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance to edge</source>
        <translation>Расстояние до края</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use motion</source>
        <translation>Использовать Motion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set: </source>
        <translation>Набор: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type: </source>
        <translation>Тип: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ang. correction:</source>
        <translation>Коррекция ангуляции:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalog no:</source>
        <translation>Номер по каталогу:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Axis</source>
        <translation>Синяя ось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow Axis</source>
        <translation>Жёлтая ось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Red Axis</source>
        <translation>Красная ось</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Motion</source>
        <translation>Сбросить Motion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto rotate model</source>
        <translation>Автоповорот модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+73"/>
        <source>Unaccept</source>
        <translation>Отменить принятие</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+73"/>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Select Motions set to:</source>
        <translation>Выбрать набор Motion для:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace Motion on:</source>
        <translation>Заменить Motion на:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present</source>
        <translation>Имеющиеся</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>One jaw</source>
        <translation>Одна челюсть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All teeth</source>
        <translation>Все зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion position: </source>
        <translation>Положение Motion: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Actual</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Библиотеки Motion не установлены. По этой причине Motion работать не будет.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>У зубов нет измерений. По этой причине Motion работать не будет.</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::NoteInfoDialog</name>
    <message>
        <location filename="../../components/noteinfodialog.cpp" line="+36"/>
        <source>Note information</source>
        <translation>Сведения о заметке</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::NotesTabWidget</name>
    <message>
        <location filename="../../components/notestabwidget.cpp" line="+206"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User notes</source>
        <translation>Заметки пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doctor note</source>
        <translation>Заметка врача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes from model directory</source>
        <translation>Заметки из каталога модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note content</source>
        <translation>Текст заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add note region</source>
        <translation>Добавить область заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear note region</source>
        <translation>Очистить область заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print selected note</source>
        <translation>Печать выбранной заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print all notes</source>
        <translation>Печать всех заметок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add attachement</source>
        <translation>Добавить вложение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+399"/>
        <source>Remove attachement</source>
        <translation>Удалить вложение</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>Save selected note</source>
        <translation>Сохранить выбранную заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save all notes</source>
        <translation>Сохранить все заметки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notes only from active model</source>
        <translation>Показывать заметки только активной модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachements</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <location line="+348"/>
        <source>Attachement PDF</source>
        <translation>Вложение PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Удалить это вложение? Действие нельзя отменить!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>All notes</source>
        <translation>Все заметки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected note</source>
        <translation>Выбранная заметка</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Save notes as TXT</source>
        <translation>Сохранить заметки в TXT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TXT files (*.txt)</source>
        <translation>Файлы TXT (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to open selected file to write</source>
        <translation>Не удаётся открыть выбранный файл для записи</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+158"/>
        <source>Unattach attachments</source>
        <translation>Открепить аттачменты</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Objects movements lock</source>
        <translation>Блокировка перемещения объектов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>Блокировка группировки объектов</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>Сдвиг объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>Поворот объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>Преобразования относительно опорной точки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>Сбросить преобразование</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find best occlusion</source>
        <translation>Поиск наилучшей окклюзии</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+195"/>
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
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>Экспортировать объект</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>Свойства</translation>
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
        <source>Remove group (ungroup objects)</source>
        <translation>Удалить группу (разгруппировать)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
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
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>Создать группу из видимых объектов</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>Имя объекта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>Поверхность:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>мм^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>мм^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>Количество граней:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>Экспорт файла STL...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>Ошибка при экспорте файла</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>Порог граней:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>Мин. угол:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>Мин. ребро треугольника:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <location filename="../../components/parindexbuccalocclusionwidget.cpp" line="+7"/>
        <source>PAR Index buccal occlusion</source>
        <translation>Индекс PAR: щёчная окклюзия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Antero - posterior</source>
        <translation>Переднезадний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Хорошее смыкание, I, II и III класс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than half unit discrepancy</source>
        <translation>Несоответствие меньше половины бугра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Несоответствие в половину бугра (бугор к бугру)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical</source>
        <translation>Вертикальный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No discrepancy in intercuspation</source>
        <translation>Нет нарушения смыкания бугров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Боковой открытый прикус не менее чем на двух зубах, больше 2 мм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transverse</source>
        <translation>Трансверсальный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No cross-bite</source>
        <translation>Нет перекрёстного прикуса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-bite tendency</source>
        <translation>Тенденция к перекрёстному прикусу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single tooth in cross-bite</source>
        <translation>Один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More than one tooth in cross-bite</source>
        <translation>Больше одного зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More than one tooth in scissor bite</source>
        <translation>Больше одного зуба в ножницеобразном прикусе</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexCenterlineWidget</name>
    <message>
        <location filename="../../components/parindexcenterlinewidget.cpp" line="+7"/>
        <source>PAR Index centerline</source>
        <translation>Индекс PAR: средняя линия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Centerline</source>
        <translation>Средняя линия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Совпадает или смещена до четверти ширины нижнего резца</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>От четверти до половины ширины нижнего резца</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater than one-half lower incisor width</source>
        <translation>Больше половины ширины нижнего резца</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexChoiceWidget</name>
    <message>
        <location filename="../../components/parindexchoicewidget.cpp" line="+50"/>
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
    <name>Vreo::Components::PARIndexMeasuredWidget</name>
    <message>
        <location filename="../../components/parindexmeasuredwidget.cpp" line="+27"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexOverbiteWidget</name>
    <message>
        <location filename="../../components/parindexoverbitewidget.cpp" line="+19"/>
        <source>PAR Index overbite</source>
        <translation>Индекс PAR: глубина резцового перекрытия</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open bite</source>
        <translation>Открытый прикус</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No open bite</source>
        <translation>Нет открытого прикуса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From measurement</source>
        <translation>По измерению</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make overbite</source>
        <translation>Измерить перекрытие</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца не больше трети</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца больше трети, но меньше двух третей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Перекрытие нижнего резца больше двух третей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Перекрытие на всю коронку зуба и больше</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexOverjetWidget</name>
    <message>
        <location filename="../../components/parindexoverjetwidget.cpp" line="+18"/>
        <source>PAR Index overjet</source>
        <translation>Индекс PAR: сагиттальная щель</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Overjet</source>
        <translation>Сагиттальная щель</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From measurement</source>
        <translation>По измерению</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make overjet</source>
        <translation>Измерить сагиттальную щель</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anterior cross bites</source>
        <translation>Передний перекрёстный прикус</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No discrepancy</source>
        <translation>Нет несоответствия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more teeth edge to edge</source>
        <translation>Один или несколько зубов в прямом смыкании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One single tooth in cross-bite</source>
        <translation>Один зуб в перекрёстном прикусе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two teeth in cross-bite</source>
        <translation>Два зуба в перекрёстном прикусе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>More than two teeth in cross-bite</source>
        <translation>Больше двух зубов в перекрёстном прикусе</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PARIndexSegmentSumWidget</name>
    <message>
        <location filename="../../components/parindexsegmentsumwidget.cpp" line="+13"/>
        <source>PAR Index segment</source>
        <translation>Индекс PAR: сегмент</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PasswordDialog</name>
    <message>
        <location filename="../../components/passworddialog.cpp" line="+28"/>
        <location line="+8"/>
        <location line="+38"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Repeat password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Пароль слишком короткий (не меньше 5 символов)!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passwords do not match!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Password is incorrect!</source>
        <translation>Неверный пароль!</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>Рождение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>Дом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>Почтовый индекс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из снимков модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick photo from disc</source>
        <translation>Выбрать фото с диска</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Treatment</source>
        <translation>Лечение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>Лечение завершено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>Начало лечения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>Окончание лечения</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>Пациент:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Pick picture</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Add picture to the model</source>
        <translation>Добавить снимок к модели</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select picture</source>
        <translation>Выберите снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла: формат не распознан.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Quit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>Заполните как минимум поля имени и фамилии!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Вы уверены, что хотите выйти без сохранения?</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PictureInfoDialog</name>
    <message>
        <location filename="../../components/pictureinfodialog.cpp" line="+43"/>
        <source>Left_Profile</source>
        <translation>Профиль_слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left_Semi_Profile</source>
        <translation>Полупрофиль_слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anfas</source>
        <translation>Анфас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right_Semi_Profile</source>
        <translation>Полупрофиль_справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right_Profile</source>
        <translation>Профиль_справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right_In_Mounth</source>
        <translation>Внутриротовой_справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion</source>
        <translation>Окклюзия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left_In_Mounth</source>
        <translation>Внутриротовой_слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry</source>
        <translation>Цефалометрия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pantomogram</source>
        <translation>ОПТГ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PA</source>
        <translation>Прямая_проекция</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Picture information</source>
        <translation>Сведения о снимке</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Append name</source>
        <translation>Добавить название</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow add predefined name to file name</source>
        <translation>Разрешить добавлять готовое название к имени файла</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+188"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Cancel all</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustment</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Crop picture</source>
        <translation>Обрезать снимок</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PictureTabWidget</name>
    <message>
        <location filename="../../components/picturetabwidget.cpp" line="+96"/>
        <location line="+592"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="-591"/>
        <location line="+593"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-501"/>
        <source>Show external pictures</source>
        <translation>Показать внешние снимки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show pictures from model directory</source>
        <translation>Показать снимки из каталога модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show pictures only from active model</source>
        <translation>Показывать снимки только активной модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add picture</source>
        <translation>Добавить снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change picture name and description</source>
        <translation>Изменить название и описание снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+405"/>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+18"/>
        <source>Export picture</source>
        <translation>Экспортировать снимок</translation>
    </message>
    <message>
        <location line="-436"/>
        <source>Export all pictures</source>
        <translation>Экспортировать все снимки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove picture</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibrate picture</source>
        <translation>Калибровать снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+485"/>
        <source>Crop picture</source>
        <translation>Обрезать снимок</translation>
    </message>
    <message>
        <location line="-484"/>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustments</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate cephalometry picture</source>
        <translation>Создать цефалометрический снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set as cephalogram</source>
        <translation>Сделать телерентгенограммой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set as personal</source>
        <translation>Сделать личным фото</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print picture</source>
        <translation>Печать снимка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show as floating window</source>
        <translation>Показать в отдельном окне</translation>
    </message>
    <message>
        <location line="+205"/>
        <location line="+91"/>
        <source>Add picture to the model</source>
        <translation>Добавить снимок к модели</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Файлы изображений (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File load error. Format is not recognizable.</source>
        <translation>Ошибка загрузки файла: формат не распознан.</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+55"/>
        <source>File load error</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+67"/>
        <source>Picture already exists</source>
        <translation>Снимок уже существует</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+67"/>
        <source>Please change name of the picture</source>
        <translation>Измените название снимка</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want delete picture?</source>
        <translation>Удалить снимок?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Image files (*.jpg)</source>
        <translation>Файлы изображений (*.jpg)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+26"/>
        <source>File save error</source>
        <translation>Ошибка сохранения файла</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Apply to new</source>
        <translation>Применить к новым</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The calibrated picture can not be kept</source>
        <translation>Откалиброванный снимок не удаётся сохранить</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PictureWidget</name>
    <message>
        <location filename="../../components/picturewidget.cpp" line="+60"/>
        <source>Calibration error</source>
        <translation>Ошибка калибровки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The calibrated picture would be larger than %1 pixels a side. Place the points further apart or enter a shorter length.</source>
        <translation>Откалиброванный снимок получился бы больше %1 пикселей по стороне. Расставьте точки дальше друг от друга или введите меньшую длину.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feet</source>
        <translation>Ноги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posterior</source>
        <translation>Задний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anterior</source>
        <translation>Передний</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PicturesItemDelegate</name>
    <message>
        <location filename="../../components/picturesitemdelegate.cpp" line="+39"/>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>Измерение между плоскостями</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>Первая плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>Вторая плоскость</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>Проекция на плоскость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>Проецировать измерения на плоскость</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Проецировать измерения зубов верхней челюсти на плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Проецировать измерения зубов нижней челюсти на плоскость</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::RotatePictureWidget</name>
    <message>
        <location filename="../../components/rotatepicturewidget.cpp" line="+22"/>
        <source>Rotate</source>
        <translation>Вращение</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mirror verticaly</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mirror horizontaly</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Crop automaticly</source>
        <translation>Обрезать автоматически</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::RusianCardWizard</name>
    <message>
        <location filename="../../components/rusiancardwizard_face.cpp" line="+98"/>
        <location line="+154"/>
        <source>Pick photo from model pictures</source>
        <translation>Выбрать фото из снимков модели</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Pick picture</source>
        <translation>Выбрать снимок</translation>
    </message>
    <message>
        <location line="+13"/>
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
    <name>Vreo::Components::RusianPluginTabWidget</name>
    <message>
        <location filename="../../components/rusianplugintabwidget.cpp" line="+174"/>
        <source>Anthropometric report</source>
        <translation>Антропометрический отчёт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the study before writing the anthropometric report.</source>
        <translation>Сохраните исследование перед записью антропометрического отчёта.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No cephalometry has been made</source>
        <translation>Цефалометрия не выполнена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>Параметры импорта STL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>Выберите параметры импорта файла</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>Центрировать 3D-геометрию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>Инвертировать 3D-геометрию</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ScrollTextWidget</name>
    <message>
        <location filename="../../views/scrolltextwidget.cpp" line="+56"/>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Back</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set picture</source>
        <translation>Задать снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Set note</source>
        <translation>Задать заметку</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Set newest note</source>
        <translation>Задать последнюю заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set oldest note</source>
        <translation>Задать первую заметку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set model</source>
        <translation>Задать модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>The study has no lower jaw.</source>
        <translation>В исследовании нет нижней челюсти.</translation>
    </message>
    <message>
        <source>The study has no upper jaw.</source>
        <translation>В исследовании нет верхней челюсти.</translation>
    </message>
    <message>
        <location filename="../../components/semiautomaticsetupdialog.cpp" line="+77"/>
        <source>Semi automatic setup settings</source>
        <translation>Настройки полуавтоматического сетапа</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upper arch</source>
        <translation>Верхняя дуга</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower arch</source>
        <translation>Нижняя дуга</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current contour length: </source>
        <translation>Текущая длина контура: </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Current width 3-3: </source>
        <translation>Текущая ширина 3-3: </translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Current width 6-6: </source>
        <translation>Текущая ширина 6-6: </translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Current height: </source>
        <translation>Текущая высота: </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Current length: </source>
        <translation>Текущая длина: </translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Select brackets library</source>
        <translation>Выберите библиотеку брекетов</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+5"/>
        <source>Brackets</source>
        <translation>Брекеты</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Please select bracket set for upper arch</source>
        <translation>Выберите набор брекетов для верхней дуги</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select bracket set for lower arch</source>
        <translation>Выберите набор брекетов для нижней дуги</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SendFeedbackDialog</name>
    <message>
        <location filename="../../components/sendfeedbackdialog.cpp" line="+87"/>
        <source>Send feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> User info </source>
        <translation> Сведения о пользователе </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Feedback info </source>
        <translation> Сведения об отзыве </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send this feedback also to my email</source>
        <translation>Отправить этот отзыв и на мой адрес эл. почты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Email error</source>
        <translation>Ошибка адреса эл. почты</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>Неверный адрес эл. почты. Проверьте и введите его снова</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+13"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Message sent!

</source>
        <translation>Сообщение отправлено!

</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SinglePictureDelegate</name>
    <message>
        <location filename="../../components/singlepicturedelegate.cpp" line="+70"/>
        <source> [no date]</source>
        <translation> [без даты]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>Показать левое сечение объёма</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>Показать переднее сечение объёма</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>Показать правое сечение объёма</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>Наложить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>Очистить точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>Удалить последнюю точку на верхнем виде</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>Удалить последнюю точку на нижнем виде</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>Накладывать каждую часть отдельно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>Общее преобразование</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SurgicalGuideDialog</name>
    <message>
        <location filename="../../components/surgicalguidedialog.cpp" line="+45"/>
        <source>Surgical Guide</source>
        <translation>Хирургический шаблон</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Patient name</source>
        <translation>ФИО пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Journal number</source>
        <translation>Номер карты</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual surgery plan type</source>
        <translation>Тип плана виртуальной операции</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maxilla</source>
        <translation>Верхняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible</source>
        <translation>Нижняя челюсть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lower jaw objects</source>
        <translation>Объекты нижней челюсти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before treatment objects</source>
        <translation>Объекты до лечения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After treatment objects</source>
        <translation>Объекты после лечения</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Печать</translation>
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
<context>
    <name>Vreo::Components::TakePictureDialog</name>
    <message>
        <location filename="../../components/takepicturedialog.cpp" line="+29"/>
        <source>Take picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Picture location</source>
        <translation>Место хранения снимка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inside model file</source>
        <translation>В файле модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In global picture directory</source>
        <translation>В общем каталоге снимков</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep proportion</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>DPI</source>
        <translation>Точек на дюйм</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TeethSegmentationBatchDialog</name>
    <message>
        <location filename="../../components/teethsegmentationbatchdialog.cpp" line="+27"/>
        <source>Teeth segmentation batch mode</source>
        <translation>Пакетная сегментация зубов</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove unselected files</source>
        <translation>Удалить невыбранные файлы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+67"/>
        <source>Select none</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Added files</source>
        <translation>Добавленные файлы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Adding files to batch mode</source>
        <translation>Добавление файлов в пакет</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>Показывать подсказки</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>Новый вид наложения: две модели рядом и совмещённые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>Свои виды: любое число видов в сетке по выбору пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>Модели нескольких этапов хранятся в одном исследовании и управляются в одном окне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>Менеджер моделей: переименование, перестановка и удаление моделей исследования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>Замена модели другим файлом модели сохраняет план лечения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>Замена отдельного объекта файлом сетки одним шагом отмены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>Аттачменты импортируются из файлов и привязываются к выбранному зубу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>Объединение зубов, десны и аттачментов для сетапа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>Пакетная обработка нескольких файлов моделей по очереди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>Контейнер исследования для CD с программой и исследованием</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>Новая вкладка 3D-объектов с группами, значками и контекстным меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>Вкладки правой панели можно перемещать вверх и вниз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>Сворачиваемые группы на каждой вкладке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>Новые поля значений с шагом по клавишам и колесу мыши</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>Выбор цвета каждого объекта из его контекстного меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>Сочетания клавиш каждой операции можно переназначить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>Конфликтующие сочетания клавиш обнаруживаются и могут быть переназначены</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>Сочетания клавиш можно сбросить к значениям по умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>Русский интерфейс пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>Язык можно сменить без перезапуска программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>Пять вариантов оформления со своими значками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>Подсказки рядом с элементами управления, которые можно отключить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>Измерения между плоскостями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>Измерения от точки до точки с инструментами выбора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>Показ только областей контакта зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>Миллиметровая сетка на видах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>Снимки экрана всего расположения видов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>Импорт сеток в форматах STL, OBJ, PLY и VRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>Экспорт сеток в двоичный и текстовый STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>Удаление мелких отдельных частей сетки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>Открытие и сохранение исследований больше не блокируют окно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>Отображение хода каждой длительной операции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>Размер окна и положение панелей инструментов восстанавливаются при запуске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>Сброс расположения окна из меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>Одновременно работает только одна копия программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>Более быстрый запуск с большими моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>Множество мелких исправлений интерфейса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>Обнаружение столкновений между зубами обеих челюстей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>Глубина проникновения сталкивающихся зубов показывается цветом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>Межпроксимальная сепарация планируется для каждого контакта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>Проверка сепарации перед сохранением сетапа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>Этапы сетапа со своими положениями зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>Конечное положение показывается с панели инструментов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>Анализ Болтона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>Дефицит места в зубной дуге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>Ширина зубов, измеренная вдоль дуги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>Измерения сагиттальной щели и перекрытия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>Кривая Шпее на виде сбоку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>Окклюзионная плоскость по трём точкам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>Сечения моделей плоскостью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>Перемещение плоскостей вперёд и назад клавишами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>Основания моделей можно скрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>Левую или правую сторону моделей можно скрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>Перспективная и изометрическая проекция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>Аттачменты в форме куба, шара, овала и трапеции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>Печать текущего вида</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>PDF-отчёт с шестью видами моделей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>Заметки и снимки добавляются к основной или активной модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>Отмена и повтор каждого изменения модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>Более быстрая отрисовка больших моделей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>Цефалометрический анализ боковых телерентгенограмм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>Цефалометрические точки ставятся с лупой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>Цефалометрические анализы разных авторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>Экспорт результатов цефалометрии в таблицу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>Обводка профиля мягких тканей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>Наложение двух телерентгенограмм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>Большие рентгенограммы показываются плитками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>Яркость и контраст снимков</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>Поворот и отражение снимков</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>Калибровка снимков по известному расстоянию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>Снимки пациента хранятся в исследовании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>Опрос пациента с печатью ответов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>Список диагнозов с собственными записями пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>Текст плана лечения в исследовании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>Файлы исследований сжимаются до меньшего размера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>Старые файлы исследований открываются и преобразуются</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>Надёжное сохранение исследования: старый файл сохраняется, пока не записан новый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>Последние открытые файлы в меню «Файл»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>Окно настроек с параметрами программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>Исправления измерений на нижней челюсти</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>Объёмные данные КТ показываются рядом с моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>Объёмная визуализация в высоком качестве и в режиме MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>Диапазон плотностей выбирается ползунком</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>Срезы объёма в трёх направлениях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>Модели, созданные из слоёв объёма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>Планирование имплантатов в объёме</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>Имплантаты разных производителей в каталоге</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>Канал нерва, прослеживаемый по срезам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>Расстояние от имплантата до канала нерва</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>Панорамная кривая рисуется на аксиальном срезе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>Панорамное изображение, вычисленное из объёма</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>Серии DICOM читаются из папок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>Файлы DICOM хранятся вместе с исследованием</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>Совмещение моделей с объёмом по точкам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>Снимки экрана объёмных видов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>Режимы мыши для поворота, сдвига и масштабирования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>Руководство открывается из меню</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>Более быстрая загрузка объёмных данных</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>Виртуальный сетап зубов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>Зубы перемещаются и поворачиваются мышью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>Перемещения зубов вводятся числами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>Оси зубов показываются и редактируются</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>Десна следует за перемещёнными зубами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>Сегментация зубов на модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>Контуры зубов редактируются по точкам</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>Нумерация зубов по FDI и в универсальной системе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>Отсутствующие зубы отмечаются в исследовании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>Файлы виртуального артикулятора загружаются вместе с моделями</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>Окклюзионные контакты показываются цветом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>Модели обеих челюстей совмещаются в окклюзии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>Список объектов с их видимостью и прозрачностью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>Группировка и разгруппировка объектов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>Цвета объектов хранятся в исследовании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>Панели инструментов можно перемещать и скрывать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>Новые значки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>Несколько расположений видов: один, два и четыре вида</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>Виды спереди, сзади, слева, справа, сверху и снизу</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>Каждый вид хранит свою камеру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>Улучшено освещение моделей</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>Прозрачность каждого объекта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>Измерения расстояний на моделях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>Измерения углов на моделях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>Измерения перечисляются и сохраняются с исследованием</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>Форма дуги поверх модели</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>Проверка симметрии дуги относительно средней линии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>Читаются файлы исследований предыдущей версии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>Открытие исследования из командной строки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>Сообщение об ошибках загрузки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>Исправления печати видов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>Верхняя и нижняя модели в одном исследовании</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>Открытие моделей из файлов STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>Добавление оснований к моделям</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>Обрезка моделей плоскостью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>Поворот моделей в окклюзионную плоскость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>Масштабирование моделей по размеру вида</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>Ввод данных пациента вместе с исследованием</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>Исследование сохраняется в собственном формате файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>Печать видов с именем пациента</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>Клавиши для стандартных видов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>Более быстрая отрисовка на старых видеокартах</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>Исправления загрузки моделей</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>Первая выпущенная версия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>Цифровые модели зубных рядов в 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>Поворот, перемещение и масштабирование моделей мышью</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>Цвет модели выбирается пользователем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>Простое измерение расстояния</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>Снимки экрана вида сохраняются как изображения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>Печать видов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>Английский интерфейс пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>Настройки программы сохраняются между сеансами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>Окно «О программе» с версией программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>Установка с CD</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo версия 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo версия 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo версия 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo версия 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo версия 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo версия 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo версия 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo версия 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidget</name>
    <message>
        <location filename="../../components/viewpicturewidget.cpp" line="+25"/>
        <source>View picture</source>
        <translation>Просмотр снимка</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+19"/>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Length [mm]</source>
        <translation>Длина [мм]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set picture as cephalometry</source>
        <translation>Сделать снимок цефалометрическим</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nose direction</source>
        <translation>Направление носа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Adjustments</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mirror vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>Просмотр снимка</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VirtualArticulatorTabWidget</name>
    <message>
        <location filename="../../components/virtualarticulatortabwidget.cpp" line="+60"/>
        <source>Unknown examine</source>
        <translation>Неизвестное исследование</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>Pick condyle points</source>
        <translation>Отметьте точки мыщелков</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation around condyles</source>
        <translation>Поворот вокруг мыщелков</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation around right condyle</source>
        <translation>Поворот вокруг правого мыщелка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation around left condyle</source>
        <translation>Поворот вокруг левого мыщелка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protrusion</source>
        <translation>Протрузия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Articulator examine</source>
        <translation>Исследование на артикуляторе</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right condyle eminence angle</source>
        <translation>Угол суставного бугорка справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left condyle eminence angle</source>
        <translation>Угол суставного бугорка слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XRay picture</source>
        <translation>Рентгеновский снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front XRay picture</source>
        <translation>Фронтальный рентгеновский снимок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show animation</source>
        <translation>Показать анимацию</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>degrees</source>
        <translation>градусов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+74"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>Куда добавить?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>Куда добавить ресурсы?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>Основная модель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>Активная модель</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Vreo::FTP::FtpHandler</name>
    <message>
        <location filename="../../ftp/ftp_handler.cpp" line="+158"/>
        <source>No laboratory FTP server is set.</source>
        <translation>FTP-сервер лаборатории не задан.</translation>
    </message>
    <message>
        <location line="+60"/>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>Не удаётся записать файл %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file to upload cannot be read.</source>
        <translation>Не удаётся прочитать выгружаемый файл.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The laboratory&apos;s FTP server failed: %1</source>
        <translation>Ошибка FTP-сервера лаборатории: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+13"/>
        <location line="+193"/>
        <source>The folder name %1 is refused.</source>
        <translation>Имя папки %1 отклонено.</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>The client id must be a number.</source>
        <translation>Идентификатор клиента должен быть числом.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Local or remote file path are empty.</source>
        <translation>Не задан локальный или удалённый путь к файлу.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local file do not exists.</source>
        <translation>Локальный файл не существует.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Не удалось удалить существующий файл во временном каталоге.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+422"/>
        <source>Could not copy file to temporary directory.</source>
        <translation>Не удалось скопировать файл во временный каталог.</translation>
    </message>
    <message>
        <location line="-103"/>
        <location line="+23"/>
        <source>The model&apos;s name is refused.</source>
        <translation>Имя модели отклонено.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+78"/>
        <location line="+46"/>
        <location line="+26"/>
        <location line="+33"/>
        <source>The barcode holds no digits.</source>
        <translation>В штрихкоде нет цифр.</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Model is being examined. Contact Halvik&apos;s office for more information.</source>
        <translation>Модель на проверке. За подробностями обращайтесь в офис Halvik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Order for alingers is pending. Contact Halvik&apos;s office for more information.</source>
        <translation>Заказ элайнеров ожидает обработки. За подробностями обращайтесь в офис Halvik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognized error. Please contact Halvik&apos;s office for more information.</source>
        <translation>Неизвестная ошибка. За подробностями обращайтесь в офис Halvik.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Please enter patient&apos;s full name</source>
        <translation>Введите ФИО пациента</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+44"/>
        <source>Could not remove file in temporary directory.</source>
        <translation>Не удалось удалить файл во временном каталоге.</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Order already placed. Contact Halvik&apos;s office for more information</source>
        <translation>Заказ уже размещён. За подробностями обращайтесь в офис Halvik</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Есть необработанный заказ. Начать новый процесс для этой модели?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User cancelled</source>
        <translation>Отменено пользователем</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+49"/>
        <source>No geometry loaded</source>
        <translation>Геометрия не загружена</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No named matrices</source>
        <translation>Нет именованных матриц</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>Нет зубов</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> нижние - объединение ГОТОВО</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> верхние - объединено</translation>
    </message>
</context>
<context>
    <name>Vreo::Platform::QFtp</name>
    <message>
        <location filename="../../platform/qtftp/qftp.cpp" line="+198"/>
        <location line="+41"/>
        <location line="+74"/>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>The FTP server did not answer in time</source>
        <translation>FTP-сервер не ответил вовремя</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A name holds a line break or a NUL character</source>
        <translation>Имя содержит перевод строки или символ NUL</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>The file to send cannot be read</source>
        <translation>Не удаётся прочитать отправляемый файл</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+361"/>
        <source>The target file cannot be written</source>
        <translation>Не удаётся записать целевой файл</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The data connection closed before the file was sent</source>
        <translation>Соединение для данных закрылось до отправки файла</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The file arrived incomplete</source>
        <translation>Файл получен не полностью</translation>
    </message>
</context>
<context>
    <name>Vreo::Utils::EmailIUtils</name>
    <message>
        <location filename="../../network/emailutils.cpp" line="+91"/>
        <source>The mail server did not answer in time</source>
        <translation>Почтовый сервер не ответил вовремя</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Couldn&apos;t open the file %1</source>
        <translation>Не удалось открыть файл %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>Failed to send message</source>
        <translation>Не удалось отправить сообщение</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The mail server closed the connection</source>
        <translation>Почтовый сервер закрыл соединение</translation>
    </message>
</context>
<context>
    <name>Vreo::Utils::FileFailure</name>
    <message>
        <location filename="../../utils/filefailure.cpp" line="+29"/>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is cut short: it is smaller than its header says.</source>
        <translation>Файл обрезан: он меньше, чем указано в его заголовке.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged and cannot be read.</source>
        <translation>Файл повреждён, прочитать его нельзя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not a model or study file.</source>
        <translation>Это не файл модели или исследования.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file type is not known: STL, OBJ, PLY and VRML files can be read.</source>
        <translation>Неизвестный тип файла: читаются файлы STL, OBJ, PLY и VRML.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory to read the file.</source>
        <translation>Недостаточно памяти, чтобы прочитать файл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no space left on the disk.</source>
        <translation>На диске не осталось места.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no permission to write in this folder or file.</source>
        <translation>Нет прав на запись в эту папку или файл.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system reported: %1</source>
        <translation>Сообщение системы: %1</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1: ошибка: %2.</translation>
    </message>
    <message>
        <source>The operation failed: %1.</source>
        <translation>Операция не выполнена: %1.</translation>
    </message>
    <message>
        <source>Place model on horizontal plane</source>
        <translation>Установить модель по горизонтальной плоскости</translation>
    </message>
    <message>
        <source>The model can be placed only before its teeth are segmented.</source>
        <translation>Модель можно установить только до сегментации зубов.</translation>
    </message>
    <message>
        <source>Pick the three points of a horizontal plane on the occlusal surface first (Planes &gt; Horizontal plane).</source>
        <translation>Сначала укажите три точки горизонтальной плоскости на окклюзионной поверхности (Плоскости &gt; Горизонтальная плоскость).</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+84"/>
        <location filename="../mainwindow_modelfiles.cpp" line="+293"/>
        <source>Import upper jaw scan</source>
        <translation>Импорт скана верхней челюсти</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+86"/>
        <location filename="../mainwindow_modelfiles.cpp" line="+293"/>
        <source>Import lower jaw scan</source>
        <translation>Импорт скана нижней челюсти</translation>
    </message>
    <message>
        <location filename="../mainwindow_actions.cpp" line="+88"/>
        <location filename="../mainwindow_modelfiles.cpp" line="+294"/>
        <source>Import object into the model</source>
        <translation>Импорт объекта в модель</translation>
    </message>
    <message>
        <location filename="../mainwindow_measurementsreport.cpp" line="+183"/>
        <source>Tonn: the widths of the eight incisors are not all measured</source>
        <translation>Тонн: ширины восьми резцов измерены не все</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nothing measured</source>
        <translation>ничего не измерено</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::AnalisysTabWidget</name>
    <message>
        <location filename="../../components/analisystabwidget_pages.cpp" line="+829"/>
        <source>No verdict: the widths of the teeth from first molar to first molar of both jaws are not all measured.</source>
        <translation>Нет заключения: ширины зубов от первого моляра до первого моляра обеих челюстей измерены не все.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <source> [%]</source>
        <translation> [%]</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MotionTabWidget</name>
    <message>
        <location filename="../../components/motiontabwidget.cpp" line="+449"/>
        <source>The motion set is applied to no tooth: it has no appliances for the jaw of the measured first molars.</source>
        <translation>Набор моушенов не применён ни к одному зубу: в нём нет аппаратов для челюсти измеренных первых моляров.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The motion set is applied to no tooth: no first molar has its own and its canine&apos;s measurements.</source>
        <translation>Набор моушенов не применён ни к одному зубу: ни у одного первого моляра нет его измерений и измерений клыка.</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::RusianPluginTabWidget</name>
    <message>
        <source>Cephalometric report</source>
        <translation>Цефалометрический отчёт</translation>
    </message>
    <message>
        <source>Choose the X-ray for the cephalometric report:</source>
        <translation>Выберите рентгенограмму для цефалометрического отчёта:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <source>arch direction</source>
        <translation>направление дуги</translation>
    </message>
    <message>
        <source>width 6-6</source>
        <translation>ширина 6-6</translation>
    </message>
    <message>
        <source>height reference</source>
        <translation>опорная линия высоты</translation>
    </message>
    <message>
        <source>not measured (%1)</source>
        <translation>не измерено (%1)</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindowThread</name>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>an unexpected error</source>
        <translation>непредвиденная ошибка</translation>
    </message>
</context>
</TS>
