<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Axis</name>
    <message>
        <location filename="../../brackets/namedaxes.cpp" line="+14"/>
        <source>Sagittal</source>
        <translation>سهمي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axial</source>
        <translation>محوري</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coronal</source>
        <translation>إكليلي</translation>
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
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 مم في الدراسة المقارنة الأولى
    %4 مم في الدراسة المقارنة الثانية

يرجى التحقق من اختيار النقاط بشكل صحيح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance between point %1 and %2 is
    %3 mm on Vreo model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>المسافة بين النقطتين %1 و%2 هي
    %3 مم على نموذج Vreo
    %4 مم في البيانات الحجمية (ملفات DICOM)

يرجى التحقق من اختيار النقاط بشكل صحيح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suspicious points</source>
        <translation>نقاط مشكوك فيها</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <location filename="../../geometry/measurements/geometry_planemeasurements.cpp" line="+39"/>
        <source>Plane to plane</source>
        <translation>مستوى إلى مستوى</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <location filename="../../applicationsettings/actionsgenerator.cpp" line="+43"/>
        <source>Change object name</source>
        <translation>تغيير اسم الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>تغيير لون الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>إزالة الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate object</source>
        <translation>تكرار الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse object</source>
        <translation>عكس الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group name</source>
        <translation>تغيير اسم المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>تغيير لون المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>إزالة المجموعة (فك تجميع الكائنات)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplicate group</source>
        <translation>تكرار المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse group</source>
        <translation>عكس المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export object</source>
        <translation>تصدير الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object</source>
        <translation>رفع الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload object with scan bodies</source>
        <translation>رفع الكائن مع أجسام المسح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add inserts to object</source>
        <translation>إضافة حشوات إلى الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add abutments to object</source>
        <translation>إضافة دعامات إلى الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by implants</source>
        <translation>قطع ثقوب حسب الغرسات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut holes by inserts</source>
        <translation>قطع ثقوب حسب الحشوات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create nerve</source>
        <translation>إنشاء عصب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <location filename="../startup.cpp" line="+151"/>
        <source>Software initialization. Please wait...</source>
        <translation>جارٍ تهيئة البرنامج. يرجى الانتظار...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Application is already running!</source>
        <translation>التطبيق قيد التشغيل بالفعل!</translation>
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
        <translation>نسخة</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Splitting object...</source>
        <translation>جارٍ تقسيم الكائن...</translation>
    </message>
    <message>
        <location filename="../../namedmatrices/namedmatricesmanager.cpp" line="+60"/>
        <source>Initial position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manual setup</source>
        <translation>إعداد يدوي</translation>
    </message>
    <message>
        <location filename="../../studies/geometry_card.cpp" line="+28"/>
        <source>Generating medical card...</source>
        <translation>جارٍ إنشاء البطاقة الطبية...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The medical card could not be written.</source>
        <translation>تعذرت كتابة البطاقة الطبية.</translation>
    </message>
    <message>
        <location filename="../../utils/log.cpp" line="+42"/>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location filename="../../utils/objectcolor.cpp" line="+21"/>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magenta</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchid</source>
        <translation>أوركيدي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plum</source>
        <translation>برقوقي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tomato</source>
        <translation>طماطمي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>بنفسجي فاتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>أصفر</translation>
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
        <translation>التشخيص</translation>
    </message>
    <message>
        <location filename="../../interview/doctorinterview.h" line="+20"/>
        <location filename="../../interview/treatmentschedule.h" line="+27"/>
        <source>Doctor interview</source>
        <translation>مقابلة الطبيب</translation>
    </message>
    <message>
        <location filename="../../studies/study_models.cpp" line="+309"/>
        <source>Comparison study</source>
        <translation>دراسة مقارنة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Superimposition</source>
        <translation>التراكب</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <location line="-34"/>
        <source>ORIGINAL</source>
        <translation>الأصلي</translation>
    </message>
</context>
<context>
    <name>Vreo::App::AboutDialog</name>
    <message>
        <location filename="../shellwidgets.cpp" line="+87"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Vreo::App::LanguageDialog</name>
    <message>
        <location line="-51"/>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Vreo::App::MainWindow</name>
    <message>
        <location filename="../mainwindow.cpp" line="+409"/>
        <source>Modified model file</source>
        <translation>ملف نموذج معدَّل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save model file ?</source>
        <translation>هل تريد حفظ ملف النموذج؟</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+365"/>
        <location line="+35"/>
        <source>Study saving</source>
        <translation>حفظ الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-34"/>
        <location line="+35"/>
        <source>This file will be saved on your local machine. It will not change on Halvik&apos;s server.</source>
        <translation>سيُحفظ هذا الملف على جهازك المحلي. لن يتغير على خادم Halvik.</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location filename="../mainwindow_cdcontainer.cpp" line="+43"/>
        <source>Save CD image</source>
        <translation>حفظ صورة القرص المضغوط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO images (*.iso)</source>
        <translation>صور ISO (*.iso)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The image cannot be written inside %1</source>
        <translation>لا يمكن كتابة الصورة داخل %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating CD container...</source>
        <translation>جارٍ إنشاء حاوية القرص المضغوط...</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../mainwindow_laboratory.cpp" line="+276"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-16"/>
        <location line="+58"/>
        <source>Saving error</source>
        <translation>خطأ في الحفظ</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-58"/>
        <source>Error during saving model file(s)</source>
        <translation>خطأ أثناء حفظ ملف (ملفات) النموذج</translation>
    </message>
    <message>
        <location filename="../mainwindow_modelfiles.cpp" line="+31"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-343"/>
        <source>Model files (*.qzt *.q7m)</source>
        <translation>ملفات النماذج (*.qzt *.q7m)</translation>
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
        <translation>خطأ في التحميل</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You can not add more models to this case</source>
        <translation>لا يمكنك إضافة مزيد من النماذج إلى هذه الحالة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Load model file</source>
        <translation>تحميل ملف نموذج</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+18"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <location line="+23"/>
        <source>Loading study file</source>
        <translation>جارٍ تحميل ملف الدراسة</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-15"/>
        <location line="+20"/>
        <source>Error during loading study file</source>
        <translation>خطأ أثناء تحميل ملف الدراسة</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>New model</source>
        <translation>نموذج جديد</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Mesh files (*.stl *.obj *.ply *.wrl)</source>
        <translation>ملفات الشبكات (*.stl *.obj *.ply *.wrl)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>STL files (*.stl)</source>
        <translation>ملفات STL (*.stl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import STL file</source>
        <translation>استيراد ملف STL</translation>
    </message>
    <message>
        <location filename="../mainwindow.cpp" line="-292"/>
        <location line="+20"/>
        <location line="+30"/>
        <location filename="../mainwindow_models.cpp" line="-69"/>
        <location filename="../mainwindow_studyfiles.cpp" line="-224"/>
        <source>Error during memory allocation</source>
        <translation>خطأ أثناء تخصيص الذاكرة</translation>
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
        <translation>جارٍ تحميل ملف النموذج</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+20"/>
        <location line="+30"/>
        <source>Memory error</source>
        <translation>خطأ في الذاكرة</translation>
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
        <translation>خطأ أثناء تحميل ملف النموذج</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Calculating stripping</source>
        <translation>جارٍ حساب التشذيب بين السنيّ</translation>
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
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <location line="-46"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+94"/>
        <source>Save model file as</source>
        <translation>حفظ ملف النموذج باسم</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New file</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>فتح ملف نموذج للمقارنة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM...</source>
        <translation>فتح DICOM...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open DICOM folder...</source>
        <translation>فتح مجلد DICOM...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open X-ray picture as volume...</source>
        <translation>فتح صورة أشعة سينية كحجم...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save model file</source>
        <translation>حفظ ملف النموذج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close model file</source>
        <translation>إغلاق ملف النموذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_stlexport.cpp" line="+23"/>
        <location line="+15"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export visible objects seperately</source>
        <translation>تصدير الكائنات المرئية كلٌّ على حدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_models.cpp" line="-77"/>
        <source>Open articulator file</source>
        <translation>فتح ملف المِفصَلة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print view</source>
        <translation>طباعة العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print view (white background)</source>
        <translation>طباعة العرض (خلفية بيضاء)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print occlusion</source>
        <translation>طباعة الإطباق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model front view 1:1</source>
        <translation>طباعة العرض الأمامي للنموذج 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model left view 1:1</source>
        <translation>طباعة العرض الأيسر للنموذج 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model right view 1:1</source>
        <translation>طباعة العرض الأيمن للنموذج 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model top view 1:1</source>
        <translation>طباعة العرض العلوي للنموذج 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print model bottom view 1:1</source>
        <translation>طباعة العرض السفلي للنموذج 1:1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import cefalometry</source>
        <translation>استيراد القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export cefalometry</source>
        <translation>تصدير القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete cefalometry</source>
        <translation>حذف القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open next model</source>
        <translation>فتح النموذج التالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage models</source>
        <translation>إدارة النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimpose models</source>
        <translation>تراكب النماذج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel superimposition</source>
        <translation>إلغاء التراكب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Account</source>
        <translation>&amp;الحساب</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open study</source>
        <translation>فتح دراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open study for comparison</source>
        <translation>فتح دراسة للمقارنة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload model</source>
        <translation>رفع النموذج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load attachement</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge upper objects</source>
        <translation>دمج الكائنات العلوية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects</source>
        <translation>دمج الكائنات السفلية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge upper objects from view</source>
        <translation>دمج الكائنات العلوية من العرض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merge lower objects from view</source>
        <translation>دمج الكائنات السفلية من العرض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace object</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth segmentation batch</source>
        <translation>تقطيع الأسنان دفعةً واحدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lock study</source>
        <translation>قفل الدراسة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export attachements</source>
        <translation>تصدير الملحقات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate PDF with six views</source>
        <translation>إنشاء PDF بستة عروض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open management dialog</source>
        <translation>فتح مربع حوار الإدارة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six views</source>
        <translation>ستة عروض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom views</source>
        <translation>عروض مخصصة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimposition view</source>
        <translation>عرض التراكب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Four views</source>
        <translation>أربعة عروض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One view</source>
        <translation>عرض واحد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Occlusion view</source>
        <translation>عرض الإطباق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two views</source>
        <translation>عرضان</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Perspective view</source>
        <translation>عرض منظوري</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stereo view</source>
        <translation>عرض مجسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset view</source>
        <translation>إعادة تعيين العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Front view</source>
        <translation>عرض أمامي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back view</source>
        <translation>عرض خلفي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left view</source>
        <translation>عرض أيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right view</source>
        <translation>عرض أيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top view</source>
        <translation>عرض علوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom view</source>
        <translation>عرض سفلي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show both jaws</source>
        <translation>إظهار الفكين</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Maxilla</source>
        <translation>إظهار الفك العلوي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Mandible</source>
        <translation>إظهار الفك السفلي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide bases</source>
        <translation>إخفاء القواعد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide left side</source>
        <translation>إخفاء الجانب الأيسر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hide right side</source>
        <translation>إخفاء الجانب الأيمن</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pan</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+78"/>
        <source>Single</source>
        <translation>مفرد</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <location filename="../mainwindow_texts.cpp" line="+4"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick point</source>
        <translation>اختيار نقطة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan object</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate object</source>
        <translation>تدوير الكائن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pan pivot</source>
        <translation>تحريك نقطة الارتكاز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale object</source>
        <translation>تغيير حجم الكائن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show 3D objects</source>
        <translation>إظهار الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move current plane anteriorly (+1)</source>
        <translation>تحريك المستوى الحالي أماميًا (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي أماميًا (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+1)</source>
        <translation>تحريك المستوى الحالي خلفيًا (+1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>تحريك المستوى الحالي خلفيًا (+0.1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Section by current plane</source>
        <translation>مقطع بالمستوى الحالي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inverse section</source>
        <translation>عكس المقطع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset section</source>
        <translation>إعادة تعيين المقطع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to point measurement</source>
        <translation>قياس من نقطة إلى نقطة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Point to plane measurement</source>
        <translation>قياس من نقطة إلى مستوى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angle measurement</source>
        <translation>قياس الزاوية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Segment measurement</source>
        <translation>قياس القطعة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plane to plane measurement</source>
        <translation>قياس من مستوى إلى مستوى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overbite</source>
        <translation>التراكب العمودي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overjet</source>
        <translation>التراكب الأفقي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project on plane</source>
        <translation>إسقاط على مستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print measurements</source>
        <translation>طباعة القياسات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference point measurement</source>
        <translation>قياس نقطة مرجعية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show planes</source>
        <translation>إظهار المستويات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show volume</source>
        <translation>إظهار الحجم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show outline</source>
        <translation>إظهار المحيط</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../mainwindow_texts.cpp" line="-55"/>
        <source>Show MIP</source>
        <translation>إظهار MIP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show good volume quality</source>
        <translation>إظهار الحجم بجودة عالية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Swap DICOMs right with left</source>
        <translation>تبديل اليمين واليسار في ملفات DICOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swap DICOMs head with foot</source>
        <translation>تبديل الرأس والقدم في ملفات DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>تبديل الأمامي والخلفي تشريحيًا في ملفات DICOM</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take picture</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate XML</source>
        <translation>إنشاء XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show occlusion</source>
        <translation>إظهار الإطباق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show occlusion contact</source>
        <translation>إظهار تماسات الإطباق</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update occlusion</source>
        <translation>تحديث الإطباق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show collisions</source>
        <translation>إظهار التصادمات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application settings</source>
        <translation>إعدادات التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show/Hide all tabs</source>
        <translation>إظهار/إخفاء كل التبويبات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset software GUI</source>
        <translation>إعادة تعيين واجهة البرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detect collisions</source>
        <translation>كشف التصادمات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions for use</source>
        <translation>تعليمات الاستخدام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>قمر</translation>
    </message>
    <message>
        <location filename="../mainwindow_state.cpp" line="+351"/>
        <location filename="../mainwindow_texts.cpp" line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="+291"/>
        <source>Final position</source>
        <translation>الوضع النهائي</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_texts.cpp" line="+0"/>
        <source>Begin position</source>
        <translation>الوضع الابتدائي</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="-59"/>
        <source>Load attachment</source>
        <translation>تحميل ملحق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import cephalometry</source>
        <translation>استيراد القياسات السيفالومترية</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="+52"/>
        <source>Pick cefalometry file</source>
        <translation>اختيار ملف القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cefalometry files (*.xml)</source>
        <translation>ملفات القياسات السيفالومترية (*.xml)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>توجد قياسات سيفالومترية بهذا الاسم بالفعل. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Export cephalometry</source>
        <translation>تصدير القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometry file (*.xml)</source>
        <translation>ملف القياسات السيفالومترية (*.xml)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Remove?</source>
        <translation>إزالة؟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>هل تريد إزالة هذه القياسات السيفالومترية؟ لا يمكن التراجع عن هذا الإجراء!</translation>
    </message>
    <message>
        <location filename="../mainwindow_texts.cpp" line="+1"/>
        <source>Delete cephalometry</source>
        <translation>حذف القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs front with back</source>
        <translation>تبديل الأمام والخلف في ملفات DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap DICOMs top with bottom</source>
        <translation>تبديل الأعلى والأسفل في ملفات DICOM</translation>
    </message>
    <message>
        <location line="+58"/>
        <location filename="../mainwindow_ui.cpp" line="-206"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+23"/>
        <source>Print model 1:1</source>
        <translation>طباعة النموذج 1:1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+20"/>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+5"/>
        <source>&amp;Movement</source>
        <translation>ال&amp;حركة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>Current view</source>
        <translation>العرض الحالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+11"/>
        <source>Planes</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+10"/>
        <source>Section</source>
        <translation>المقطع</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-103"/>
        <location line="+108"/>
        <location line="+218"/>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="-203"/>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+9"/>
        <source>&amp;Skin</source>
        <translation>&amp;المظهر</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+7"/>
        <source>Window</source>
        <translation>النافذة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+3"/>
        <source>Toolbars</source>
        <translation>أشرطة الأدوات</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+15"/>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="-11"/>
        <source>&amp;Manage models</source>
        <translation>إدارة ال&amp;نماذج</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../mainwindow_ui.cpp" line="+22"/>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Views</source>
        <translation>العروض</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_ui.cpp" line="+2"/>
        <source>Models</source>
        <translation>النماذج</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <location filename="../mainwindow_ui.cpp" line="+106"/>
        <source>Tabs</source>
        <translation>التبويبات</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-316"/>
        <location line="+289"/>
        <location line="+78"/>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <location line="-362"/>
        <location line="+356"/>
        <source>Objects 3D</source>
        <translation>الكائنات ثلاثية الأبعاد</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+282"/>
        <location line="+78"/>
        <source>Articulator</source>
        <translation>المِفصَلة</translation>
    </message>
    <message>
        <location line="-359"/>
        <location line="+277"/>
        <location line="+78"/>
        <source>Analysis</source>
        <translation>التحليل</translation>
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
        <translation>الحركة</translation>
    </message>
    <message>
        <location line="-361"/>
        <location line="+362"/>
        <source>Patient card</source>
        <translation>بطاقة المريض</translation>
    </message>
    <message>
        <location filename="../mainwindow_cephalometryfiles.cpp" line="-75"/>
        <location filename="../mainwindow_ui.cpp" line="-361"/>
        <location line="+358"/>
        <source>Cephalometry</source>
        <translation>القياسات السيفالومترية</translation>
    </message>
    <message>
        <location filename="../mainwindow_ui.cpp" line="-346"/>
        <source>Teeth Segmentation</source>
        <translation>تقطيع الأسنان</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+256"/>
        <location line="+78"/>
        <source>Aligners</source>
        <translation>المقوّمات الشفافة</translation>
    </message>
    <message>
        <location line="-333"/>
        <location line="+249"/>
        <location line="+78"/>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <location line="-326"/>
        <location line="+250"/>
        <location line="+78"/>
        <source>Arches</source>
        <translation>الأقواس</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Object 3D</source>
        <translation>كائن ثلاثي الأبعاد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+78"/>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Cefalometry</source>
        <translation>القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-36"/>
        <source>Model files (*.q7m)</source>
        <translation>ملفات النماذج (*.q7m)</translation>
    </message>
    <message>
        <location filename="../mainwindow_merge.cpp" line="+48"/>
        <source>Merging upper teeth</source>
        <translation>جارٍ دمج الأسنان العلوية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Merging lower teeth</source>
        <translation>جارٍ دمج الأسنان السفلية</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Preparing semi-pro models...</source>
        <translation>جارٍ تجهيز النماذج شبه الاحترافية...</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="+38"/>
        <source>Articulator files (*.txt)</source>
        <translation>ملفات المِفصَلة (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading articulator file</source>
        <translation>جارٍ تحميل ملف المِفصَلة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error during loading articulator file</source>
        <translation>خطأ أثناء تحميل ملف المِفصَلة</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+49"/>
        <source>Model files (*.stl)</source>
        <translation>ملفات النماذج (*.stl)</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Object replace</source>
        <translation>استبدال الكائن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select object</source>
        <translation>اختر كائنًا</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+58"/>
        <location filename="../mainwindow_models.cpp" line="+14"/>
        <location line="+41"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+85"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location filename="../mainwindow_models.cpp" line="-41"/>
        <location line="+41"/>
        <source>No objects found</source>
        <translation>لم يُعثر على كائنات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attachment import</source>
        <translation>استيراد ملحق</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parent tooth</source>
        <translation>اختر السن الأم</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+52"/>
        <location filename="../mainwindow_stlexport.cpp" line="-22"/>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../mainwindow_stlexport.cpp" line="+0"/>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
    <message>
        <location filename="../mainwindow_stlexport.cpp" line="+7"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-448"/>
        <source>Study files (*.qzt *.q7s *.qzt2)</source>
        <translation>ملفات الدراسات (*.qzt *.q7s *.qzt2)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Cutting objects...</source>
        <translation>جارٍ قطع الكائنات...</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+75"/>
        <source>Load study file</source>
        <translation>تحميل ملف دراسة</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="-225"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+67"/>
        <location line="+56"/>
        <source>Saving model file</source>
        <translation>جارٍ حفظ ملف النموذج</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="-28"/>
        <source>Model file (*.qzt)</source>
        <translation>ملف نموذج (*.qzt)</translation>
    </message>
    <message>
        <location filename="../mainwindow_laboratory.cpp" line="+115"/>
        <location filename="../mainwindow_studyfiles.cpp" line="+38"/>
        <source>Error during saving model file</source>
        <translation>خطأ أثناء حفظ ملف النموذج</translation>
    </message>
    <message>
        <location filename="../mainwindow_studyfiles.cpp" line="+16"/>
        <location line="+9"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location filename="../mainwindow_volume.cpp" line="-84"/>
        <source>Open DICOM file</source>
        <translation>فتح ملف DICOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files (*.dcm *.dicom *.ima)</source>
        <translation>ملفات DICOM (*.dcm *.dicom *.ima)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Open DICOM folder</source>
        <translation>فتح مجلد DICOM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open X-ray picture</source>
        <translation>فتح صورة أشعة سينية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+20"/>
        <source>Error during loading DICOM files</source>
        <translation>خطأ أثناء تحميل ملفات DICOM</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Loading DICOM files</source>
        <translation>جارٍ تحميل ملفات DICOM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading X-ray picture</source>
        <translation>جارٍ تحميل صورة الأشعة السينية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error during loading X-ray picture</source>
        <translation>خطأ أثناء تحميل صورة الأشعة السينية</translation>
    </message>
</context>
<context>
    <name>Vreo::App::ShortcutsDialog</name>
    <message>
        <location filename="../shortcutsdialog.cpp" line="+78"/>
        <source>Define shortcuts</source>
        <translation>تعريف الاختصارات</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shortcut for selected operation:</source>
        <translation>اختصار العملية المحددة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Assign new shortcut</source>
        <translation>تعيين اختصار جديد</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assign</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New shortcut is already assigned to:</source>
        <translation>الاختصار الجديد معيَّن بالفعل لـ:</translation>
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
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open model file</source>
        <translation>فتح ملف نموذج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open model file for comparison</source>
        <translation>فتح ملف نموذج للمقارنة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last opened %1</source>
        <translation>آخر ما فُتح %1</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New keyboard shortcuts will work after restarting the program</source>
        <translation>ستعمل اختصارات لوحة المفاتيح الجديدة بعد إعادة تشغيل البرنامج</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ApplicationSettingsDialog</name>
    <message>
        <location filename="../../components/applicationsettingsdialog.cpp" line="+90"/>
        <source>Background color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid color</source>
        <translation>لون الشبكة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch</source>
        <translation>قوس الفك العلوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch measurements</source>
        <translation>قياسات قوس الفك العلوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch</source>
        <translation>قوس الفك السفلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch measurements</source>
        <translation>قياسات قوس الفك السفلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active measurement</source>
        <translation>القياس النشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symetry axis</source>
        <translation>محور التناظر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry left</source>
        <translation>تناظر الفك العلوي يسارًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla symetry right</source>
        <translation>تناظر الفك العلوي يمينًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry left</source>
        <translation>تناظر الفك السفلي يسارًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible symetry right</source>
        <translation>تناظر الفك السفلي يمينًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizontal plane</source>
        <translation>المستوى الأفقي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active horizontal plane</source>
        <translation>المستوى الأفقي النشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittal plane</source>
        <translation>المستوى السهمي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active sagittal plane</source>
        <translation>المستوى السهمي النشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frontal plane</source>
        <translation>المستوى الجبهي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active frontal plane</source>
        <translation>المستوى الجبهي النشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contour points</source>
        <translation>نقاط محيط السن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not finished tooth contours</source>
        <translation>محيطات أسنان غير مكتملة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours</source>
        <translation>محيطات الأسنان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axis</source>
        <translation>محور السن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maxilla arch 3D</source>
        <translation>قوس الفك العلوي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mandible arch 3D</source>
        <translation>قوس الفك السفلي ثلاثي الأبعاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 1</source>
        <translation>نقاط القوس ثلاثية الأبعاد 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch 3D points 2</source>
        <translation>نقاط القوس ثلاثية الأبعاد 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow Brackets Arch</source>
        <translation>قوس الحاصرات الأصفر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue Brackets Arch</source>
        <translation>قوس الحاصرات الأزرق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red Brackets Arch</source>
        <translation>قوس الحاصرات الأحمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva</source>
        <translation>اللثة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachment</source>
        <translation>ملحق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point of pressure</source>
        <translation>نقطة الضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other elements</source>
        <translation>عناصر أخرى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First additional picture tag</source>
        <translation>وسم الصورة الإضافي الأول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second additional picture tag</source>
        <translation>وسم الصورة الإضافي الثاني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third additional picture tag</source>
        <translation>وسم الصورة الإضافي الثالث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fourth additional picture tag</source>
        <translation>وسم الصورة الإضافي الرابع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fifth additional picture tag</source>
        <translation>وسم الصورة الإضافي الخامس</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paths</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Ok </source>
        <translation> موافق </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Cancel </source>
        <translation> إلغاء </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Reset to defaults </source>
        <translation> إعادة التعيين إلى الافتراضيات </translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Decimal separator</source>
        <translation>الفاصل العشري</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From operating system</source>
        <translation>من نظام التشغيل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>الحجم الأقصى للصور المضافة (بالبكسل)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Do not crop pictures</source>
        <translation>عدم قص الصور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not apply to RTG</source>
        <translation>عدم التطبيق على صور الأشعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tooth description format:</source>
        <translation>تنسيق وصف الأسنان:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>المسافة بين العينين في الوضع المجسم (بالمليمتر)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum red color value in stereo mode</source>
        <translation>القيمة القصوى للون الأحمر في الوضع المجسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>القيمة القصوى للون السماوي في الوضع المجسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>الدوران الابتدائي للعروض السهمية (بالدرجات)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Offset step in after positioning mode</source>
        <translation>خطوة الإزاحة في وضع ما بعد التموضع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow only one copy of application running</source>
        <translation>السماح بتشغيل نسخة واحدة فقط من التطبيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show ruler</source>
        <translation>إظهار المسطرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show co-ordinate system</source>
        <translation>إظهار نظام الإحداثيات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export measurements and analysis to XML file</source>
        <translation>تصدير القياسات والتحليلات إلى ملف XML</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force export occlusion statistics to XML file</source>
        <translation>فرض تصدير إحصاءات الإطباق إلى ملف XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display planes at the end of the measurements</source>
        <translation>عرض المستويات في نهاية القياسات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>إنشاء قطع مؤشر PAR من قياسات الأسنان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show shinning models</source>
        <translation>إظهار النماذج اللامعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tips</source>
        <translation>إظهار التلميحات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set custom widget at startup</source>
        <translation>تعيين عنصر واجهة مخصص عند بدء التشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod custom widget</source>
        <translation>تمكين وضع عنصر الواجهة المخصص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable mod tabs</source>
        <translation>تمكين وضع التبويبات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show information about new version at startup</source>
        <translation>إظهار معلومات الإصدار الجديد عند بدء التشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The height of the incisors</source>
        <translation>ارتفاع القواطع</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rotation single step (in degrees)</source>
        <translation>خطوة الدوران الواحدة (بالدرجات)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translation single step (in mm)</source>
        <translation>خطوة الإزاحة الواحدة (بالمليمتر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft tissue movement multiplier</source>
        <translation>مُضاعِف حركة الأنسجة الرخوة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Always open models from following path</source>
        <translation>فتح النماذج دائمًا من المسار التالي</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Select  </source>
        <translation>  اختيار  </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use update address location</source>
        <translation>استخدام عنوان التحديث</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pick</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plane size</source>
        <translation>حجم المستوى</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>XY-plane grid</source>
        <translation>شبكة المستوى XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YZ-plane grid</source>
        <translation>شبكة المستوى YZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZX-plane grid</source>
        <translation>شبكة المستوى ZX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show grid at startup</source>
        <translation>إظهار الشبكة عند بدء التشغيل</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Use this tag</source>
        <translation>استخدام هذا الوسم</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pick icon</source>
        <translation>اختيار أيقونة</translation>
    </message>
    <message>
        <location line="+129"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>To apply settings please restart application</source>
        <translation>لتطبيق الإعدادات يرجى إعادة تشغيل التطبيق</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The settings could not be saved to the file %1.</source>
        <translation>تعذر حفظ الإعدادات في الملف %1.</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Select icon to tag</source>
        <translation>اختر أيقونة للوسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>ملفات الصور (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <location filename="../../views/choosemodelforsuperimpositiondialog.cpp" line="+17"/>
        <source>Choose models to superimposition</source>
        <translation>اختر النماذج للتراكب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First model</source>
        <translation>النموذج الأول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second model</source>
        <translation>النموذج الثاني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ExportCephalometryDialog</name>
    <message>
        <location filename="../../components/exportcephalometrydialog.cpp" line="+25"/>
        <source>Export cephalometry</source>
        <translation>تصدير القياسات السيفالومترية</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::GLWidget</name>
    <message>
        <location filename="../../views/custompanelrows.cpp" line="+56"/>
        <source> [no date]</source>
        <translation> [بلا تاريخ]</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_menus.cpp" line="+94"/>
        <source>Set minimum tooth distance</source>
        <translation>تعيين الحد الأدنى للمسافة بين الأسنان</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance:</source>
        <translation>المسافة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set tooth distal stripping (-)</source>
        <translation>تعيين التشذيب الوحشي للسن (-)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Stripping:</source>
        <translation>التشذيب:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set tooth mesial stripping (-)</source>
        <translation>تعيين التشذيب الإنسي للسن (-)</translation>
    </message>
    <message>
        <location filename="../../views/glwidget_overlays.cpp" line="+404"/>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>الدوران %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>التحريك %4: %1، %5: %2، %6: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Virtual articulator protrusion: %1</source>
        <translation>بروز المِفصَلة الافتراضية: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>دوران المِفصَلة الافتراضية حول اللقمتين: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>دوران المِفصَلة الافتراضية حول اللقمة اليمنى: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>دوران المِفصَلة الافتراضية حول اللقمة اليسرى: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>انقر بزر الفأرة الأيمن على النموذج لاختيار نقطة للتراكب</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>You have picked %1 point(s)</source>
        <translation>عدد النقاط التي اخترتها: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right mouse click to pick point for surgery</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة للجراحة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة نظام الإحداثيات العام</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick right condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة اللقمة اليمنى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick left condyle point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة اللقمة اليسرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right mouse click to pick object to split</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار الكائن المراد تقسيمه</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+18"/>
        <source>Right mouse click to pick measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة قياس</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة قياس كلي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick guide point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة توجيه</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right mouse click to pick plane point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة مستوى</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right mouse click to pick symetry point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة تناظر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>لا يمكنك اختيار أكثر من نقطة واحدة على الجانب نفسه من المحور &apos;y&apos; في الوقت نفسه</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right mouse click to add note region</source>
        <translation>انقر بزر الفأرة الأيمن لإضافة منطقة ملاحظة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right mouse click to pick drill guide points</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقاط دليل الحفر</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collision detected</source>
        <translation>تم اكتشاف تصادم</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Right mouse click to pick contour point</source>
        <translation>انقر بزر الفأرة الأيمن لاختيار نقطة محيط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to add new point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة المحيط لإضافة نقطة جديدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>انقر بزر الفأرة الأيمن على نقطة المحيط لإزالة هذه النقطة</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::HowAddNewModelDialog</name>
    <message>
        <location filename="../../components/howaddnewmodeldialog.cpp" line="+14"/>
        <source>How to add a new model?</source>
        <translation>كيف تريد إضافة نموذج جديد؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add only 3D model</source>
        <translation>إضافة نموذج ثلاثي الأبعاد فقط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge it another model</source>
        <translation>دمجه مع نموذج آخر</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::MenageModelWidget</name>
    <message>
        <location filename="../../components/menagemodelwidget.cpp" line="+21"/>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove selected</source>
        <translation>إزالة المحدد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>ستحذف هذه العملية كل الملاحظات والصور. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ModelInfoDialog</name>
    <message>
        <location filename="../../components/modelinfodialog.cpp" line="+21"/>
        <source>Model information</source>
        <translation>معلومات النموذج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modification counter</source>
        <translation>عداد التعديلات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Digital signature</source>
        <translation>التوقيع الرقمي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checksum not found</source>
        <translation>لم يتم العثور على المجموع الاختباري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum details</source>
        <translation>تفاصيل المجموع الاختباري</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Model is original</source>
        <translation>النموذج أصلي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model was modified</source>
        <translation>تم تعديل النموذج</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::Objects3DTabWidget</name>
    <message>
        <location filename="../../views/objects3dtabwidget.cpp" line="+170"/>
        <location line="+148"/>
        <source>Unattach attachments</source>
        <translation>فصل الملحقات</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Objects movements lock</source>
        <translation>قفل حركة الكائنات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouping lock</source>
        <translation>قفل تجميع الكائنات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Object panning</source>
        <translation>تحريك الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object rotation</source>
        <translation>تدوير الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use pivot point transformations</source>
        <translation>استخدام التحويلات حول نقطة الارتكاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset transformation</source>
        <translation>إعادة تعيين التحويل</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+181"/>
        <source>Change object name</source>
        <translation>تغيير اسم الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change object color</source>
        <translation>تغيير لون الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove object</source>
        <translation>إزالة الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+168"/>
        <source>Export object</source>
        <translation>تصدير الكائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove group (ungroup objects)</source>
        <translation>إزالة المجموعة (فك تجميع الكائنات)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="-168"/>
        <source>Change group name</source>
        <translation>تغيير اسم المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change group color</source>
        <translation>تغيير لون المجموعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Create group from visible objects</source>
        <translation>إنشاء مجموعة من الكائنات المرئية</translation>
    </message>
    <message>
        <location filename="../../views/objects3dtabwidget_commands.cpp" line="+1"/>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Object propeties</source>
        <translation>خصائص الكائن</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Object name:</source>
        <translation>اسم الكائن:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surface:</source>
        <translation>المساحة السطحية:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^2</source>
        <translation>مم^2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mm^3</source>
        <translation>مم^3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of faces:</source>
        <translation>عدد الأوجه:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert</source>
        <translation>عكس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exporting STL file...</source>
        <translation>جارٍ تصدير ملف STL...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export error</source>
        <translation>خطأ في التصدير</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error during file export</source>
        <translation>خطأ أثناء تصدير الملف</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::OptimizeDialog</name>
    <message>
        <location filename="../../components/optimizedialog.cpp" line="+17"/>
        <source>Optimization</source>
        <translation>التحسين</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Face treshold:</source>
        <translation>عتبة الأوجه:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min angle:</source>
        <translation>أدنى زاوية:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min triangle edge:</source>
        <translation>أدنى ضلع مثلث:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PersonalInformationDialog</name>
    <message>
        <location filename="../../components/personalinformationdialog.cpp" line="+67"/>
        <location line="+288"/>
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message>
        <location line="-286"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surname:</source>
        <translation>اسم العائلة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PESEL:</source>
        <translation>PESEL:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Born</source>
        <translation>الميلاد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place:</source>
        <translation>المكان:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adress</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Street</source>
        <translation>الشارع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>House</source>
        <translation>رقم المنزل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post code</source>
        <translation>الرمز البريدي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone:</source>
        <translation>الهاتف:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Treatment completed</source>
        <translation>اكتمل العلاج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment start</source>
        <translation>بداية العلاج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment end</source>
        <translation>نهاية العلاج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+231"/>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Nowy pacjent</source>
        <translation>مريض جديد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient:</source>
        <translation>المريض:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Quit without saving</source>
        <translation>خروج دون حفظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please fill at least name and surname fields!</source>
        <translation>يرجى ملء حقلي الاسم واسم العائلة على الأقل!</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Confirm quiting</source>
        <translation>تأكيد الخروج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit without saving?</source>
        <translation>هل أنت متأكد أنك تريد الخروج دون حفظ؟</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <location filename="../../components/planetoplanemeasurementwidget.cpp" line="+31"/>
        <source>Plane to plane measurement</source>
        <translation>قياس من مستوى إلى مستوى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First plane</source>
        <translation>المستوى الأول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second plane</source>
        <translation>المستوى الثاني</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ProjectOnPlaneWidget</name>
    <message>
        <location filename="../../components/projectonplanewidget.cpp" line="+21"/>
        <source>Project on plane</source>
        <translation>إسقاط على مستوى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project measurements on plane</source>
        <translation>إسقاط القياسات على مستوى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك العلوي على مستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project mandible teeth measurements on plane</source>
        <translation>إسقاط قياسات أسنان الفك السفلي على مستوى</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::STLImportDialog</name>
    <message>
        <location filename="../../components/stlimportdialog.cpp" line="+17"/>
        <source>STL Import options</source>
        <translation>خيارات استيراد STL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select file import options</source>
        <translation>اختر خيارات استيراد الملف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Center 3D geometry</source>
        <translation>توسيط الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert 3D geometry</source>
        <translation>عكس الهندسة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scale:</source>
        <translation>المقياس:</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::SuperimpositionViewWidget</name>
    <message>
        <location filename="../../views/superimpositionviewwidget.cpp" line="+44"/>
        <source>Show volume left section</source>
        <translation>إظهار المقطع الأيسر للحجم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume front section</source>
        <translation>إظهار المقطع الأمامي للحجم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show volume right section</source>
        <translation>إظهار المقطع الأيمن للحجم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose</source>
        <translation>تراكب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear points</source>
        <translation>مسح النقاط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear last point on upper view</source>
        <translation>مسح آخر نقطة في العرض العلوي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear last point on lower view</source>
        <translation>مسح آخر نقطة في العرض السفلي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Superimpose each part separately</source>
        <translation>تراكب كل جزء على حدة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common transformation</source>
        <translation>تحويل مشترك</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TabVisibility</name>
    <message>
        <location filename="../../components/tabvisibility.cpp" line="+28"/>
        <source>Move tab up</source>
        <translation>نقل التبويب لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move tab down</source>
        <translation>نقل التبويب لأسفل</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::TipDialog</name>
    <message>
        <location filename="../../components/tipdialog.cpp" line="+18"/>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show tips</source>
        <translation>إظهار التلميحات</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::VersionHistoryDialog</name>
    <message>
        <location filename="../../components/versionhistorydialog.cpp" line="+18"/>
        <source>Version history</source>
        <translation>سجل الإصدارات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>New superimposition layout with two models side by side and overlaid</source>
        <translation>تخطيط تراكب جديد بنموذجين متجاورين ومتراكبين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom view layouts: any number of views in a grid chosen by the user</source>
        <translation>تخطيطات عروض مخصصة: أي عدد من العروض في شبكة يختارها المستخدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of several stages kept in one study and managed in one window</source>
        <translation>نماذج لعدة مراحل محفوظة في دراسة واحدة وتُدار من نافذة واحدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model manager: rename, reorder and remove models of a study</source>
        <translation>مدير النماذج: إعادة تسمية نماذج الدراسة وإعادة ترتيبها وإزالتها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a model by another model file keeps its treatment plan</source>
        <translation>استبدال نموذج بملف نموذج آخر يحتفظ بخطة علاجه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacing a single object by a mesh file as one undo step</source>
        <translation>استبدال كائن واحد بملف شبكة كخطوة تراجع واحدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments imported from files and linked to the chosen tooth</source>
        <translation>ملحقات مستوردة من ملفات ومرتبطة بالسن المختار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merging of teeth, gingiva and attachments for the setup</source>
        <translation>دمج الأسنان واللثة والملحقات من أجل الإعداد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batch processing of several model files one after another</source>
        <translation>معالجة دفعية لعدة ملفات نماذج واحدًا تلو الآخر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study container for CD with the program and its study</source>
        <translation>حاوية دراسة للقرص المضغوط تضم البرنامج ودراسته</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New 3D objects tab with groups, icons and context menu</source>
        <translation>تبويب جديد للكائنات ثلاثية الأبعاد مع مجموعات وأيقونات وقائمة سياق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs of the right-hand dock can be moved up and down</source>
        <translation>يمكن نقل تبويبات اللوحة اليمنى لأعلى ولأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collapsible groups in every tab</source>
        <translation>مجموعات قابلة للطي في كل تبويب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New value fields with step keys and mouse wheel</source>
        <translation>حقول قيم جديدة مع مفاتيح الخطوة وعجلة الفأرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour choice for every object from its context menu</source>
        <translation>اختيار اللون لكل كائن من قائمة السياق الخاصة به</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard shortcuts of every operation can be redefined</source>
        <translation>يمكن إعادة تعريف اختصارات لوحة المفاتيح لكل عملية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflicting shortcuts are found and can be reassigned</source>
        <translation>تُكتشف الاختصارات المتعارضة ويمكن إعادة تعيينها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortcuts can be reset to their defaults</source>
        <translation>يمكن إعادة الاختصارات إلى قيمها الافتراضية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian user interface</source>
        <translation>واجهة مستخدم باللغة الروسية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language can be changed without restarting the program</source>
        <translation>يمكن تغيير اللغة دون إعادة تشغيل البرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Five skins with their own icons</source>
        <translation>خمسة مظاهر بأيقوناتها الخاصة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tips next to the controls, which can be switched off</source>
        <translation>تلميحات بجانب عناصر التحكم يمكن إيقافها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane to plane measurements</source>
        <translation>قياسات من مستوى إلى مستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point to point measurements with pick tools</source>
        <translation>قياسات من نقطة إلى نقطة بأدوات الاختيار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Showing only the contact areas of the teeth</source>
        <translation>إظهار مناطق تماس الأسنان فقط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Millimetre grid in the views</source>
        <translation>شبكة مليمترية في العروض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the whole layout</source>
        <translation>لقطات شاشة للتخطيط بأكمله</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing meshes in STL, OBJ, PLY and VRML formats</source>
        <translation>استيراد الشبكات بتنسيقات STL وOBJ وPLY وVRML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting meshes in binary and text STL</source>
        <translation>تصدير الشبكات بتنسيق STL الثنائي والنصي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removal of small separate parts of a mesh</source>
        <translation>إزالة الأجزاء المنفصلة الصغيرة من الشبكة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening and saving of studies no longer blocks the window</source>
        <translation>لم يعد فتح الدراسات وحفظها يحجب النافذة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress shown for every long operation</source>
        <translation>عرض التقدم لكل عملية طويلة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size and toolbar positions are restored at start</source>
        <translation>استعادة حجم النافذة ومواضع أشرطة الأدوات عند البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset of the window layout from the menu</source>
        <translation>إعادة تعيين تخطيط النافذة من القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one copy of the program runs at a time</source>
        <translation>تعمل نسخة واحدة فقط من البرنامج في الوقت نفسه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster start with large models</source>
        <translation>بدء أسرع مع النماذج الكبيرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Many smaller corrections of the user interface</source>
        <translation>تصحيحات صغيرة كثيرة في واجهة المستخدم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision detection between teeth of both jaws</source>
        <translation>كشف التصادم بين أسنان الفكين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Penetration depth of colliding teeth shown in colour</source>
        <translation>عمق اختراق الأسنان المتصادمة معروض بالألوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interproximal reduction planned per contact</source>
        <translation>تخطيط التشذيب بين السني لكل تماس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stripping check before the setup is saved</source>
        <translation>فحص التشذيب قبل حفظ الإعداد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup stages with their own tooth positions</source>
        <translation>مراحل الإعداد بمواضع أسنان خاصة بها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final position shown from the toolbar</source>
        <translation>الوضع النهائي معروض من شريط الأدوات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolton analysis</source>
        <translation>تحليل بولتون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch length discrepancy</source>
        <translation>تباين طول القوس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth widths measured along the arch</source>
        <translation>عروض الأسنان مقاسة على امتداد القوس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overjet and overbite measurements</source>
        <translation>قياسات التراكب الأفقي والتراكب العمودي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curve of Spee shown in the side view</source>
        <translation>منحنى سبي معروض في العرض الجانبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusal plane defined by three points</source>
        <translation>المستوى الإطباقي محدد بثلاث نقاط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sections by a plane through the models</source>
        <translation>مقاطع عبر النماذج بمستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Planes moved anteriorly and posteriorly by keys</source>
        <translation>تحريك المستويات أماميًا وخلفيًا بالمفاتيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases of the models can be hidden</source>
        <translation>يمكن إخفاء قواعد النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left or right side of the models can be hidden</source>
        <translation>يمكن إخفاء الجانب الأيسر أو الأيمن من النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perspective and isometric projection</source>
        <translation>إسقاط منظوري ومتساوي القياس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stereo view</source>
        <translation>عرض مجسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attachments of cube, ball, oval and trapezoid shape</source>
        <translation>ملحقات على شكل مكعب وكرة وشكل بيضوي وشبه منحرف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing of the current view</source>
        <translation>طباعة العرض الحالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF report with six views of the models</source>
        <translation>تقرير PDF بستة عروض للنماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes and pictures added to the main or the active model</source>
        <translation>ملاحظات وصور مضافة إلى النموذج الرئيسي أو النشط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo and redo of every model change</source>
        <translation>التراجع والإعادة لكل تغيير في النموذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing of large models</source>
        <translation>رسم أسرع للنماذج الكبيرة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cephalometric analysis on lateral radiographs</source>
        <translation>تحليل سيفالومتري على صور الأشعة الجانبية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric points placed with a magnifier</source>
        <translation>نقاط سيفالومترية توضع باستخدام مكبّر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cephalometric analyses of several authors</source>
        <translation>تحليلات سيفالومترية لعدة مؤلفين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export of cephalometric results to a table</source>
        <translation>تصدير النتائج السيفالومترية إلى جدول</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracing of the soft tissue profile</source>
        <translation>تتبع مظهر الأنسجة الرخوة الجانبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Superimposition of two cephalograms</source>
        <translation>تراكب صورتين سيفالومتريتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large radiographs shown in tiles</source>
        <translation>صور أشعة كبيرة معروضة في مربعات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness and contrast of pictures</source>
        <translation>سطوع الصور وتباينها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotation and mirroring of pictures</source>
        <translation>تدوير الصور وعكسها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration of pictures by a known distance</source>
        <translation>معايرة الصور بمسافة معروفة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures of the patient kept in the study</source>
        <translation>صور المريض محفوظة في الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interview of the patient with printable answers</source>
        <translation>مقابلة المريض بإجابات قابلة للطباعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnosis list with the user&apos;s own entries</source>
        <translation>قائمة التشخيصات بمدخلات المستخدم الخاصة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treatment plan text in the study</source>
        <translation>نص خطة العلاج في الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files compressed to a smaller size</source>
        <translation>ملفات دراسة مضغوطة إلى حجم أصغر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Older study files are opened and converted</source>
        <translation>فتح ملفات الدراسات الأقدم وتحويلها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved safely: the old file is kept until the new one is written</source>
        <translation>حفظ الدراسة بأمان: يُحتفظ بالملف القديم حتى تتم كتابة الجديد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last opened files in the file menu</source>
        <translation>آخر الملفات المفتوحة في قائمة الملف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings dialog with program options</source>
        <translation>مربع حوار الإعدادات بخيارات البرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of measurements in the lower jaw</source>
        <translation>تصحيحات القياسات في الفك السفلي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Volume data from CT scans shown beside the models</source>
        <translation>بيانات حجمية من التصوير المقطعي معروضة بجانب النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume rendering in good and MIP quality</source>
        <translation>عرض حجمي بجودة عالية وبنمط MIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range of densities chosen with a slider</source>
        <translation>نطاق الكثافات محدد بمنزلق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slices of the volume in three directions</source>
        <translation>شرائح الحجم في ثلاثة اتجاهات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models created from volume layers</source>
        <translation>نماذج منشأة من طبقات الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implant planning in the volume</source>
        <translation>تخطيط الغرسات في الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Implants of several makers in a catalogue</source>
        <translation>غرسات من عدة شركات مصنّعة في كتالوج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nerve canal traced through the slices</source>
        <translation>قناة العصب متتبعة عبر الشرائح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance of an implant to the nerve canal</source>
        <translation>مسافة الغرسة عن قناة العصب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic curve drawn on the axial slice</source>
        <translation>منحنى بانورامي مرسوم على الشريحة المحورية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Panoramic image computed from the volume</source>
        <translation>صورة بانورامية محسوبة من الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM series read from folders</source>
        <translation>سلاسل DICOM مقروءة من المجلدات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DICOM files kept with the study</source>
        <translation>ملفات DICOM محفوظة مع الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models registered to the volume by points</source>
        <translation>نماذج مسجلة على الحجم بالنقاط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the volume views</source>
        <translation>لقطات شاشة لعروض الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse modes for rotation, panning and zoom</source>
        <translation>أوضاع الفأرة للتدوير والتحريك والتكبير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help manual opened from the menu</source>
        <translation>دليل التعليمات يُفتح من القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster loading of volume data</source>
        <translation>تحميل أسرع للبيانات الحجمية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Virtual setup of the teeth</source>
        <translation>إعداد افتراضي للأسنان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teeth moved and rotated with the mouse</source>
        <translation>تحريك الأسنان وتدويرها بالفأرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth movements entered as values</source>
        <translation>حركات الأسنان مُدخلة كقيم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth axes shown and edited</source>
        <translation>محاور الأسنان معروضة وقابلة للتحرير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gingiva follows the moved teeth</source>
        <translation>اللثة تتبع الأسنان المحرّكة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segmentation of the teeth from the model</source>
        <translation>تقطيع الأسنان من النموذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth contours edited point by point</source>
        <translation>تحرير محيطات الأسنان نقطة بنقطة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooth numbering in FDI and universal notation</source>
        <translation>ترقيم الأسنان بنظام FDI والنظام العالمي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing teeth marked in the study</source>
        <translation>الأسنان المفقودة معلَّمة في الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virtual articulator files loaded with the models</source>
        <translation>ملفات المِفصَلة الافتراضية محمّلة مع النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occlusion contacts shown in colour</source>
        <translation>تماسات الإطباق معروضة بالألوان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models of both jaws aligned in occlusion</source>
        <translation>نماذج الفكين محاذاة في الإطباق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects listed with their visibility and transparency</source>
        <translation>الكائنات مدرجة مع ظهورها وشفافيتها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Objects grouped and ungrouped</source>
        <translation>تجميع الكائنات وفك تجميعها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object colours stored in the study</source>
        <translation>ألوان الكائنات محفوظة في الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars can be moved and hidden</source>
        <translation>يمكن نقل أشرطة الأدوات وإخفاؤها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New icons</source>
        <translation>أيقونات جديدة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Several view layouts: one, two and four views</source>
        <translation>عدة تخطيطات للعروض: عرض واحد وعرضان وأربعة عروض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views from the front, back, left, right, top and bottom</source>
        <translation>عروض من الأمام والخلف واليسار واليمين والأعلى والأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each view keeps its own camera</source>
        <translation>لكل عرض كاميرته الخاصة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lighting of the models improved</source>
        <translation>تحسين إضاءة النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency of every object</source>
        <translation>شفافية كل كائن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of distances on the models</source>
        <translation>قياسات المسافات على النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements of angles on the models</source>
        <translation>قياسات الزوايا على النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measurements listed and saved with the study</source>
        <translation>القياسات مدرجة ومحفوظة مع الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arch form shown over the model</source>
        <translation>شكل القوس معروض فوق النموذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symmetry of the arch checked against the midline</source>
        <translation>فحص تناظر القوس بالنسبة إلى الخط الناصف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study files of the previous version are read</source>
        <translation>قراءة ملفات الدراسات من الإصدار السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study opened from the command line</source>
        <translation>فتح الدراسة من سطر الأوامر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading errors reported in a message</source>
        <translation>الإبلاغ عن أخطاء التحميل في رسالة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the printing of views</source>
        <translation>تصحيحات طباعة العروض</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper and lower models in one study</source>
        <translation>النموذجان العلوي والسفلي في دراسة واحدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models opened from STL files</source>
        <translation>فتح النماذج من ملفات STL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bases added to the models</source>
        <translation>إضافة قواعد إلى النماذج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models trimmed by a plane</source>
        <translation>تشذيب النماذج بمستوى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated into the occlusal plane</source>
        <translation>تدوير النماذج إلى المستوى الإطباقي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to fit the models in the view</source>
        <translation>تكبير لملاءمة النماذج في العرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patient data entered with the study</source>
        <translation>إدخال بيانات المريض مع الدراسة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Study saved in its own file format</source>
        <translation>حفظ الدراسة بتنسيق ملف خاص بها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed with the patient&apos;s name</source>
        <translation>طباعة العروض باسم المريض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard keys for the standard views</source>
        <translation>مفاتيح لوحة المفاتيح للعروض القياسية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster drawing on older graphics cards</source>
        <translation>رسم أسرع على بطاقات الرسوميات القديمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrections of the model loading</source>
        <translation>تصحيحات تحميل النماذج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First released version</source>
        <translation>أول إصدار منشور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital dental models shown in 3D</source>
        <translation>نماذج أسنان رقمية معروضة ثلاثية الأبعاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Models rotated, moved and zoomed with the mouse</source>
        <translation>تدوير النماذج وتحريكها وتكبيرها بالفأرة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model colour chosen by the user</source>
        <translation>لون النموذج يختاره المستخدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple distance measurement</source>
        <translation>قياس مسافة بسيط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screenshots of the view saved as pictures</source>
        <translation>لقطات شاشة للعرض محفوظة كصور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Views printed</source>
        <translation>طباعة العروض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English user interface</source>
        <translation>واجهة مستخدم باللغة الإنجليزية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program settings kept between sessions</source>
        <translation>إعدادات البرنامج محفوظة بين الجلسات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About window with the version of the program</source>
        <translation>نافذة «حول» مع إصدار البرنامج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installation from CD</source>
        <translation>التثبيت من قرص مضغوط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vreo version 3.0</source>
        <translation>Vreo الإصدار 3.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.8</source>
        <translation>Vreo الإصدار 2.8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.6</source>
        <translation>Vreo الإصدار 2.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.4</source>
        <translation>Vreo الإصدار 2.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 2.0</source>
        <translation>Vreo الإصدار 2.0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.6</source>
        <translation>Vreo الإصدار 1.6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.4</source>
        <translation>Vreo الإصدار 1.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vreo version 1.2</source>
        <translation>Vreo الإصدار 1.2</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::ViewPictureWidgetWithDescription</name>
    <message>
        <location filename="../../components/viewpicturewidgetwithdescription.cpp" line="+18"/>
        <source>View picture</source>
        <translation>عرض الصورة</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::WhereAddResources</name>
    <message>
        <location filename="../../components/whereaddresources.cpp" line="+16"/>
        <source>Where to add?</source>
        <translation>أين تريد الإضافة؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where do you want to add resources?</source>
        <translation>أين تريد إضافة الموارد؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Main model</source>
        <translation>النموذج الرئيسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active model</source>
        <translation>النموذج النشط</translation>
    </message>
</context>
<context>
    <name>Vreo::Components::YesNoDialog</name>
    <message>
        <location filename="../../components/yesnodialog.cpp" line="+32"/>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Vreo::Geometry::GeometryJobMerger</name>
    <message>
        <location filename="../../meshprocessing/geometryjobmerger.cpp" line="+47"/>
        <source>No geometry loaded</source>
        <translation>لم تُحمَّل أي هندسة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No named matrices</source>
        <translation>لا توجد مصفوفات مسماة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No teeth</source>
        <translation>لا توجد أسنان</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Merging</source>
        <translation>جارٍ الدمج</translation>
    </message>
    <message>
        <location line="+37"/>
        <source> lower - merged DONE</source>
        <translation> السفلي - اكتمل الدمج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> upper - merged</source>
        <translation> العلوي - تم الدمج</translation>
    </message>
</context>
</TS>
