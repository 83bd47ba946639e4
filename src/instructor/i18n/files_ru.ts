<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>karvelin::TExerciseFile</name>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 — не файл, который можно прочитать.</translation>
    </message>
    <message>
        <source>%1 is too large (more than %2 bytes).</source>
        <translation>%1 слишком велик (больше %2 байт).</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не читается: %2</translation>
    </message>
    <message>
        <source>This exercise is sealed for a training centre, and this computer has no exercise key (karvelin/exercise.key in %1).</source>
        <translation>Упражнение запечатано для учебного центра, а на этом компьютере нет ключа упражнений (karvelin/exercise.key в %1).</translation>
    </message>
    <message>
        <source>The exercise key %1 is not one: %2</source>
        <translation>%1 — не ключ упражнений: %2</translation>
    </message>
    <message>
        <source>%1 is sealed for another training centre: this computer&apos;s exercise key does not open it.</source>
        <translation>%1 запечатано для другого учебного центра: ключ упражнений этого компьютера его не открывает.</translation>
    </message>
    <message>
        <source>%1 is damaged or was changed after it was sealed.</source>
        <translation>%1 повреждено или изменено после того, как было запечатано.</translation>
    </message>
    <message>
        <source>%1 is not a good exercise: line %2: %3</source>
        <translation>%1 — неправильное упражнение: строка %2: %3</translation>
    </message>
</context>
<context>
    <name>karvelin::TReportWords</name>
    <message>
        <source>Exercise report</source>
        <translation>Отчёт об упражнении</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Обучаемый</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>решено</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>не решено</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>Затраченное время</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Named rightly</source>
        <translation>Названо верно</translation>
    </message>
    <message>
        <source>Named wrongly</source>
        <translation>Названо ошибочно</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Meter readings</source>
        <translation>Показания вольтметра</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Black lead</source>
        <translation>Чёрный щуп</translation>
    </message>
    <message>
        <source>Red lead</source>
        <translation>Красный щуп</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Вольты</translation>
    </message>
    <message>
        <source>The search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>narrowed</source>
        <translation>сузил поиск</translation>
    </message>
    <message>
        <source>repeated what was known</source>
        <translation>повторил известное</translation>
    </message>
    <message>
        <source>Fewest readings a halving search needs</source>
        <translation>Наименьшее число замеров при поиске делением пополам</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>more than the exercise allows</source>
        <translation>больше, чем позволяет упражнение</translation>
    </message>
    <message>
        <source>Faults changed</source>
        <translation>Изменения неисправностей</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Кем</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>инструктор</translation>
    </message>
    <message>
        <source>script</source>
        <translation>сценарий</translation>
    </message>
    <message>
        <source>the exercise</source>
        <translation>упражнение</translation>
    </message>
</context>
</TS>
