<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>karvelin::TExerciseAttempt</name>
    <message>
        <source>No exercise to report on.</source>
        <translation>Нет упражнения для отчёта.</translation>
    </message>
    <message>
        <source>only the instructor changes faults</source>
        <translation>неисправности меняет только преподаватель</translation>
    </message>
</context>
<context>
    <name>karvelin::TExerciseBrowser</name>
    <message>
        <source>Exercises</source>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Cannot be opened</source>
        <translation>Не открывается</translation>
    </message>
    <message>
        <source>There are no exercises in %1. Keep there the exercises your instructor gives you, or open one from elsewhere with File → Open exercise…</source>
        <translation>В папке %1 упражнений нет. Храните в ней упражнения, которые даёт преподаватель, или откройте упражнение из другой папки командой Файл → Открыть упражнение…</translation>
    </message>
    <message>
        <source>The exercises in %1:</source>
        <translation>Упражнения в папке %1:</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>What it trains</source>
        <translation>Чему учит</translation>
    </message>
    <message>
        <source>Aids and meter</source>
        <translation>Подсказки и вольтметр</translation>
    </message>
    <message>
        <source>&amp;Task:</source>
        <translation>&amp;Задание:</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 не открывается: %2</translation>
    </message>
    <message>
        <source>Finding a fault and bringing the circuit back to work</source>
        <translation>Поиск неисправности и восстановление работы схемы</translation>
    </message>
    <message>
        <source>Finding a fault: name the faulty element</source>
        <translation>Поиск неисправности: назвать неисправный элемент</translation>
    </message>
    <message numerus="yes">
        <source>Finding faults: name %n faulty elements</source>
        <translation>
            <numerusform>Поиск неисправностей: назвать %n неисправный элемент</numerusform>
            <numerusform>Поиск неисправностей: назвать %n неисправных элемента</numerusform>
            <numerusform>Поиск неисправностей: назвать %n неисправных элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Working the circuit: bring about what the task asks</source>
        <translation>Работа со схемой: добиться того, что требует задание</translation>
    </message>
    <message>
        <source>current paths</source>
        <translation>пути тока</translation>
    </message>
    <message>
        <source>relay marks</source>
        <translation>отметки реле</translation>
    </message>
    <message>
        <source>element details</source>
        <translation>сведения об элементе</translation>
    </message>
    <message>
        <source>tooltips</source>
        <translation>всплывающие подсказки</translation>
    </message>
    <message>
        <source>no aids</source>
        <translation>без подсказок</translation>
    </message>
    <message>
        <source>aids</source>
        <translation>подсказки</translation>
    </message>
    <message>
        <source>no meter</source>
        <translation>без вольтметра</translation>
    </message>
    <message>
        <source>meter: one reading</source>
        <translation>вольтметр: одно измерение</translation>
    </message>
    <message numerus="yes">
        <source>meter: at most %n readings</source>
        <translation>
            <numerusform>вольтметр: не более %n измерения</numerusform>
            <numerusform>вольтметр: не более %n измерений</numerusform>
            <numerusform>вольтметр: не более %n измерений</numerusform>
        </translation>
    </message>
    <message>
        <source>meter</source>
        <translation>вольтметр</translation>
    </message>
    <message>
        <source>one wrong name forgiven</source>
        <translation>прощается одна ошибка в названии</translation>
    </message>
    <message numerus="yes">
        <source>%n wrong names forgiven</source>
        <translation>
            <numerusform>прощается %n ошибка в названиях</numerusform>
            <numerusform>прощаются %n ошибки в названиях</numerusform>
            <numerusform>прощаются %n ошибок в названиях</numerusform>
        </translation>
    </message>
    <message>
        <source>aids except %1</source>
        <translation>подсказки, кроме: %1</translation>
    </message>
</context>
<context>
    <name>karvelin::TExercisePanel</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Name faulty element…</source>
        <translation>Назвать неисправный элемент…</translation>
    </message>
    <message>
        <source>Name an element you find faulty (also: right click on the element)</source>
        <translation>Назвать элемент, который вы считаете неисправным (также: правый щелчок по элементу)</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Сохранить отчёт…</translation>
    </message>
    <message>
        <source>No exercise</source>
        <translation>Нет упражнения</translation>
    </message>
    <message>
        <source>Your turn. Name the faulty elements you find; the exercise ends when it is solved.</source>
        <translation>Ваша очередь. Назовите найденные неисправные элементы; упражнение заканчивается, когда оно решено.</translation>
    </message>
    <message>
        <source>Time %1, actions %2, named: %3.</source>
        <translation>Время %1, действий %2, названо: %3.</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Решено.</translation>
    </message>
    <message>
        <source>Not solved.</source>
        <translation>Не решено.</translation>
    </message>
    <message>
        <source>Time %1, actions %2, named wrongly: %3.</source>
        <translation>Время %1, действий %2, названо ошибочно: %3.</translation>
    </message>
    <message>
        <source>Readings: %1.</source>
        <translation>Замеров: %1.</translation>
    </message>
    <message>
        <source>Readings %1, of which %2 narrowed the search (a halving search needs %3).</source>
        <translation>Замеров %1, из них сузили поиск %2 (поиску делением пополам нужно %3).</translation>
    </message>
    <message>
        <source>More readings than the exercise allows.</source>
        <translation>Замеров больше, чем позволяет упражнение.</translation>
    </message>
    <message>
        <source>Mark %1.</source>
        <translation>Оценка %1.</translation>
    </message>
    <message>
        <source>Choose one with File → Browse exercises…, or open a file with File → Open exercise…</source>
        <translation>Выберите упражнение: Файл → Каталог упражнений…, или откройте файл: Файл → Открыть упражнение…</translation>
    </message>
</context>
<context>
    <name>karvelin::TInstructorBench</name>
    <message>
        <source>Timing chart</source>
        <translation>Временная диаграмма</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>Name as faulty</source>
        <translation>Назвать неисправным</translation>
    </message>
    <message>
        <source>Name the element shown here as faulty in the exercise</source>
        <translation>Назвать показанный здесь элемент неисправным в упражнении</translation>
    </message>
    <message>
        <source>Instructor&apos;s panel</source>
        <translation>Панель инструктора</translation>
    </message>
    <message>
        <source>Instructor&apos;s &amp;panel</source>
        <translation>&amp;Панель инструктора</translation>
    </message>
    <message>
        <source>Open &amp;exercise…</source>
        <translation>Открыть &amp;упражнение…</translation>
    </message>
    <message>
        <source>Save &amp;actions…</source>
        <translation>Сохранить &amp;действия…</translation>
    </message>
    <message>
        <source>&amp;Play script…</source>
        <translation>&amp;Воспроизвести сценарий…</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Пауза воспроизведения</translation>
    </message>
    <message>
        <source>Step playback</source>
        <translation>Шаг воспроизведения</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <source>Open exercise</source>
        <translation>Открыть упражнение</translation>
    </message>
    <message>
        <source>Exercises (*.exercise)</source>
        <translation>Упражнения (*.exercise)</translation>
    </message>
    <message>
        <source>Save actions as a script</source>
        <translation>Сохранить действия как сценарий</translation>
    </message>
    <message>
        <source>Scripts (*.txt)</source>
        <translation>Сценарии (*.txt)</translation>
    </message>
    <message>
        <source>Save actions</source>
        <translation>Сохранить действия</translation>
    </message>
    <message>
        <source>Play script</source>
        <translation>Воспроизвести сценарий</translation>
    </message>
    <message>
        <source>Scripts (*.txt);;All files (*)</source>
        <translation>Сценарии (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Веб-страницы (*.html)</translation>
    </message>
    <message>
        <source>Karvelin — instructor</source>
        <translation>Karvelin — инструктор</translation>
    </message>
    <message>
        <source>Exercise not finished</source>
        <translation>Упражнение не закончено</translation>
    </message>
    <message>
        <source>The exercise &quot;%1&quot; is not finished. Leaving it now loses the attempt.</source>
        <translation>Упражнение «%1» не закончено. Если выйти из него сейчас, попытка будет потеряна.</translation>
    </message>
    <message>
        <source>Leave the exercise</source>
        <translation>Выйти из упражнения</translation>
    </message>
    <message>
        <source>Go on with it</source>
        <translation>Продолжить упражнение</translation>
    </message>
    <message>
        <source>&amp;Browse exercises…</source>
        <translation>&amp;Каталог упражнений…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; writes a file, which a script played in the window may not do</source>
        <translation>&apos;%1&apos; записывает файл, а сценарию, проигрываемому в окне, это не разрешено</translation>
    </message>
    <message>
        <source>&apos;%1&apos; changes a fault, which only the instructor may do</source>
        <translation>&apos;%1&apos; меняет неисправность, а это может делать только преподаватель</translation>
    </message>
</context>
<context>
    <name>karvelin::TInstructorPanel</name>
    <message>
        <source>Repair all</source>
        <translation>Устранить все</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>karvelin::TNamingMenu</name>
    <message>
        <source>Name %1 as faulty</source>
        <translation>Назвать %1 неисправным</translation>
    </message>
    <message>
        <source>Name faulty element</source>
        <translation>Назвать неисправный элемент</translation>
    </message>
    <message>
        <source>The element you find faulty:</source>
        <translation>Элемент, который вы считаете неисправным:</translation>
    </message>
</context>
<context>
    <name>karvelin::TTimingChartPanel</name>
    <message>
        <source>Tick the rows to show; drag them into the order you want.</source>
        <translation>Отметьте строки для показа; перетащите их в нужном порядке.</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Choose and order the rows</source>
        <translation>Выбрать и упорядочить строки</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Whole run</source>
        <translation>Весь прогон</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Следить</translation>
    </message>
    <message>
        <source>Keep the present moment in view</source>
        <translation>Держать текущий момент в поле зрения</translation>
    </message>
    <message>
        <source>Clear cursors</source>
        <translation>Убрать курсоры</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Экспорт PNG…</translation>
    </message>
    <message>
        <source>Export VCD…</source>
        <translation>Экспорт VCD…</translation>
    </message>
    <message>
        <source>Export the timing chart as PNG</source>
        <translation>Экспорт временной диаграммы в PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Экспорт PNG</translation>
    </message>
    <message>
        <source>Export the timing chart as a value change dump</source>
        <translation>Экспорт временной диаграммы в формат VCD</translation>
    </message>
    <message>
        <source>Value change dumps (*.vcd)</source>
        <translation>Файлы VCD (*.vcd)</translation>
    </message>
    <message>
        <source>Export VCD</source>
        <translation>Экспорт VCD</translation>
    </message>
    <message>
        <source>Cannot make the picture of the chart.</source>
        <translation>Не удаётся построить изображение диаграммы.</translation>
    </message>
</context>
<context>
    <name>karvelin::TTimingChartView</name>
    <message>
        <source>%1 coil</source>
        <translation>%1 обмотка</translation>
    </message>
    <message>
        <source>%1 neutral</source>
        <translation>%1 нейтральный якорь</translation>
    </message>
    <message>
        <source>%1 polar</source>
        <translation>%1 поляризованный якорь</translation>
    </message>
    <message>
        <source>%1 running</source>
        <translation>%1 вращается</translation>
    </message>
    <message>
        <source>%1 position</source>
        <translation>%1 положение</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Wheel: zoom. Drag: pan. Click: cursor A. Right click: cursor B.</source>
        <translation>Колесо: масштаб. Перетаскивание: сдвиг. Щелчок: курсор A. Правый щелчок: курсор B.</translation>
    </message>
    <message>
        <source>A %1   B %2</source>
        <translation>A %1   B %2</translation>
    </message>
    <message>
        <source>B − A %1 ms</source>
        <translation>B − A %1 мс</translation>
    </message>
</context>
</TS>
