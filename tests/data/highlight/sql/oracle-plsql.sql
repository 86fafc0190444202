REM Raises the salaries of one department
REMARK 'a remark with a quote
rem lower case too
SET SERVEROUTPUT ON
SPOOL rise.log
DECLARE
  CURSOR c_emp (p_dept NUMBER) IS
    SELECT empno, sal FROM emp WHERE deptno = p_dept FOR UPDATE;
  v_rise CONSTANT NUMBER(4,2) := 1.05;
  v#count PLS_INTEGER := 0;
  v$name VARCHAR2(30);
BEGIN
  FOR r IN c_emp(:dept) LOOP
    UPDATE emp SET sal = ROUND(r.sal * v_rise, 2) WHERE CURRENT OF c_emp;
    v#count := v#count + 1;
  END LOOP;
  DBMS_OUTPUT.PUT_LINE('Raised: ' || TO_CHAR(v#count) || ' rows
on ' || TO_CHAR(SYSDATE, 'YYYY-MM-DD'));
  COMMIT;
EXCEPTION
  WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN
    ROLLBACK;
  WHEN OTHERS THEN
    RAISE_APPLICATION_ERROR(-20001, SQLERRM);
END;
/
SELECT * FROM dual@remote_db;
SHOW ERRORS
