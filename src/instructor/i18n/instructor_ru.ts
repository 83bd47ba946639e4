<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>karvelin::TExercisePanel</name>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="20"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="45"/>
        <source>Name faulty element…</source>
        <translation>Назвать неисправный элемент…</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="46"/>
        <source>Name an element you find faulty (also: right click on the element)</source>
        <translation>Назвать элемент, который вы считаете неисправным (также: правый щелчок по элементу)</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="47"/>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="48"/>
        <source>Save report…</source>
        <translation>Сохранить отчёт…</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="59"/>
        <source>No exercise</source>
        <translation>Нет упражнения</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="60"/>
        <source>Open one with File → Open exercise…</source>
        <translation>Откройте упражнение: Файл → Открыть упражнение…</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="65"/>
        <source>Your turn. Name the faulty elements you find; the exercise ends when it is solved.</source>
        <translation>Ваша очередь. Назовите найденные неисправные элементы; упражнение заканчивается, когда оно решено.</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="73"/>
        <source>Time %1, actions %2, named: %3</source>
        <translation>Время %1, действий %2, названо: %3</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="84"/>
        <source>Solved.</source>
        <translation>Решено.</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="84"/>
        <source>Not solved.</source>
        <translation>Не решено.</translation>
    </message>
    <message>
        <location filename="../qt/TExercisePanel.cpp" line="85"/>
        <source>Time %1, actions %2, named wrongly: %3</source>
        <translation>Время %1, действий %2, названо ошибочно: %3</translation>
    </message>
</context>
<context>
    <name>karvelin::TInstructorBench</name>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="53"/>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="65"/>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="103"/>
        <source>Timing chart</source>
        <translation>Временная диаграмма</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="107"/>
        <location filename="../qt/TInstructorBench.cpp" line="294"/>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="116"/>
        <source>Instructor&apos;s panel</source>
        <translation>Панель инструктора</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="122"/>
        <source>Instructor&apos;s &amp;panel</source>
        <translation>&amp;Панель инструктора</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="137"/>
        <source>Open &amp;exercise…</source>
        <translation>Открыть &amp;упражнение…</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="139"/>
        <source>Save &amp;actions…</source>
        <translation>Сохранить &amp;действия…</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="140"/>
        <source>&amp;Play script…</source>
        <translation>&amp;Воспроизвести сценарий…</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="145"/>
        <source>Pause playback</source>
        <translation>Пауза воспроизведения</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="151"/>
        <source>Step playback</source>
        <translation>Шаг воспроизведения</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="153"/>
        <source>Stop playback</source>
        <translation>Остановить воспроизведение</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="287"/>
        <source>No exercise to report on.</source>
        <translation>Нет упражнения для отчёта.</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="292"/>
        <source>Exercise report</source>
        <translation>Отчёт об упражнении</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="293"/>
        <source>Trainee</source>
        <translation>Обучаемый</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="295"/>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="296"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="297"/>
        <source>solved</source>
        <translation>решено</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="298"/>
        <source>not solved</source>
        <translation>не решено</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="299"/>
        <source>Time taken</source>
        <translation>Затраченное время</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="300"/>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="301"/>
        <source>Named rightly</source>
        <translation>Названо верно</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="302"/>
        <source>Named wrongly</source>
        <translation>Названо ошибочно</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="303"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="304"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="394"/>
        <source>Name %1 as faulty</source>
        <translation>Назвать %1 неисправным</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="403"/>
        <location filename="../qt/TInstructorBench.cpp" line="406"/>
        <source>Open exercise</source>
        <translation>Открыть упражнение</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="404"/>
        <source>Exercises (*.exercise)</source>
        <translation>Упражнения (*.exercise)</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="410"/>
        <source>Save actions as a script</source>
        <translation>Сохранить действия как сценарий</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="411"/>
        <source>Scripts (*.txt)</source>
        <translation>Сценарии (*.txt)</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="413"/>
        <source>Save actions</source>
        <translation>Сохранить действия</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="417"/>
        <location filename="../qt/TInstructorBench.cpp" line="420"/>
        <source>Play script</source>
        <translation>Воспроизвести сценарий</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="418"/>
        <source>Scripts (*.txt);;All files (*)</source>
        <translation>Сценарии (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="430"/>
        <source>Name faulty element</source>
        <translation>Назвать неисправный элемент</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="431"/>
        <source>The element you find faulty:</source>
        <translation>Элемент, который вы считаете неисправным:</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="438"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="438"/>
        <source>Your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="442"/>
        <location filename="../qt/TInstructorBench.cpp" line="445"/>
        <source>Save report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorBench.cpp" line="443"/>
        <source>Web pages (*.html)</source>
        <translation>Веб-страницы (*.html)</translation>
    </message>
</context>
<context>
    <name>karvelin::TInstructorPanel</name>
    <message>
        <location filename="../qt/TInstructorPanel.cpp" line="41"/>
        <source>This build of the circuit cannot set faults yet.</source>
        <translation>Эта сборка схемы пока не умеет задавать неисправности.</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorPanel.cpp" line="42"/>
        <source>Repair all</source>
        <translation>Устранить все</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorPanel.cpp" line="54"/>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorPanel.cpp" line="54"/>
        <source>Fault</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <location filename="../qt/TInstructorPanel.cpp" line="63"/>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>karvelin::TTimingChartPanel</name>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="45"/>
        <source>Tick the rows to show; drag them into the order you want.</source>
        <translation>Отметьте строки для показа; перетащите их в нужном порядке.</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="73"/>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="75"/>
        <source>Choose and order the rows</source>
        <translation>Выбрать и упорядочить строки</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="77"/>
        <source>Zoom in</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="78"/>
        <source>Zoom out</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="79"/>
        <source>Whole run</source>
        <translation>Весь прогон</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="83"/>
        <source>Follow</source>
        <translation>Следить</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="86"/>
        <source>Keep the present moment in view</source>
        <translation>Держать текущий момент в поле зрения</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="92"/>
        <source>Clear cursors</source>
        <translation>Убрать курсоры</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="94"/>
        <source>Export PNG…</source>
        <translation>Экспорт PNG…</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="95"/>
        <source>Export VCD…</source>
        <translation>Экспорт VCD…</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="142"/>
        <source>Export the timing chart as PNG</source>
        <translation>Экспорт временной диаграммы в PNG</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="143"/>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="145"/>
        <source>Export PNG</source>
        <translation>Экспорт PNG</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="145"/>
        <source>Cannot write %1.</source>
        <translation>Не удаётся записать %1.</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="149"/>
        <source>Export the timing chart as a value change dump</source>
        <translation>Экспорт временной диаграммы в формат VCD</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="150"/>
        <source>Value change dumps (*.vcd)</source>
        <translation>Файлы VCD (*.vcd)</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartPanel.cpp" line="152"/>
        <source>Export VCD</source>
        <translation>Экспорт VCD</translation>
    </message>
</context>
<context>
    <name>karvelin::TTimingChartView</name>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="31"/>
        <source>%1 coil</source>
        <translation>%1 обмотка</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="32"/>
        <source>%1 neutral</source>
        <translation>%1 нейтральный якорь</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="33"/>
        <source>%1 polar</source>
        <translation>%1 поляризованный якорь</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="34"/>
        <source>%1 running</source>
        <translation>%1 вращается</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="35"/>
        <source>%1 position</source>
        <translation>%1 положение</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="42"/>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="53"/>
        <source>Wheel: zoom. Drag: pan. Click: cursor A. Right click: cursor B.</source>
        <translation>Колесо: масштаб. Перетаскивание: сдвиг. Щелчок: курсор A. Правый щелчок: курсор B.</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="113"/>
        <source>A %1   B %2</source>
        <translation>A %1   B %2</translation>
    </message>
    <message>
        <location filename="../qt/TTimingChartView.cpp" line="114"/>
        <source>B − A %1 ms</source>
        <translation>B − A %1 мс</translation>
    </message>
</context>
</TS>
